# The Debian package of what the install rules install, under /usr (make package). Its
# dependencies are the runtime packages of the libraries the installed binaries link, found by
# dpkg-shlibdeps, and those the program needs without linking them: the speech libraries it opens
# when speech is first used, the fonts its scripts are set in and Qt's platform plugins.

# The documents every Debian package holds, compressed as Debian compresses them: the changelog
# and the manual pages.
find_program(QS_GZIP gzip REQUIRED)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(compressed_dir ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${compressed_dir})
foreach(document changelog quillstone.1 quillstone-collab-server.1)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/${document})
  execute_process(COMMAND ${QS_GZIP} -9 -n -c ${packaging_dir}/${document}
    OUTPUT_FILE ${compressed_dir}/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${packaging_dir}/copyright ${compressed_dir}/changelog.gz
  DESTINATION share/doc/quillstone)
install(FILES ${compressed_dir}/quillstone.1.gz ${compressed_dir}/quillstone-collab-server.1.gz
  DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillstone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillstone Developers <developers@quillstone.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screenwriter's word processor")
# Lines of at most 72 characters, none of them starting with a full stop, as dpkg reads them.
set(CPACK_PACKAGE_DESCRIPTION
  "Quillstone writes scripts for the screen and the stage: it formats each
element of a script as the writer types it, paginates it as it will be
printed, and keeps its scenes on index-card boards and in an outline, with
its characters, tags, revisions and notes. It reads its own scripts and
templates, imports and exports other formats, prints and writes PDF files,
checks the spelling and speaks a script in its actors' voices.

The package also holds quillstone-collab-server, the server through which
a group of writers shares a script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libespeak-ng1, libpcaudio0, fonts-freefont-ttf, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us, mythes-en-us")
include(CPack)
