// The uniform type identifiers of the exports, which the save-as formats hand the factory.
#pragma once

namespace QSExportTypes {
inline constexpr const char* kPlainText = "public.plain-text";
inline constexpr const char* kLayoutText = "com.quillstone.layout.text";
inline constexpr const char* kScriptBasedEditing = "com.quillstone.asbe.txt";
inline constexpr const char* kHTML = "public.html";
inline constexpr const char* kFileConverter = "com.quillstone.fcf";
inline constexpr const char* kRTF = "public.rtf";
inline constexpr const char* kTabDelimited = "com.quillstone.tabdelimited.txt";
inline constexpr const char* kScheduling = "com.quillstone.scheduling.sex";
} // namespace QSExportTypes
