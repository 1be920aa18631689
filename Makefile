# The two commands of the README, and the benchmarks.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja

.PHONY: test demo run install package bench deps clean fuzz fuzz-seeds

deps:
	tools/install-deps

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer, then every test, then every
# test binary once more, its tests twice over in shuffled orders (SHUFFLE_SEED=N replays the
# orders; the seed is printed).
# WERROR=ON makes every compiler warning an error, as CI builds.
WERROR ?= OFF

test: deps
	cmake -S . -B build/debug $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQS_SANITIZE=ON \
		-DQS_WERROR=$(WERROR)
	cmake --build build/debug -j $(JOBS)
	cd build/debug && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		QT_QPA_PLATFORM=offscreen tools/run-shuffled build/debug $(JOBS) $(SHUFFLE_SEED)

# Release build of what the demo runs (the program with its data and the demo exporter; no test
# and no benchmark), then every example script converted to build/release/demo/<name>.pdf, and
# the text of each first page as pdftotext lays it out; the sample script also as text with its
# page layout and as a file-converter file.
DEMO_TARGETS := quillstone qs_demo_export

demo: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target $(DEMO_TARGETS)
	mkdir -p build/release/demo
	@for script in examples/*.qsx; do \
		pdf=build/release/demo/$$(basename "$$script" .qsx).pdf; \
		build/release/bin/quillstone --qsx-src "$$script" --pdf-dest "$$pdf" || exit 1; \
		echo "== $$pdf, page 1"; \
		pdftotext -layout -f 1 -l 1 "$$pdf" - || exit 1; \
	done
	build/release/bin/qs_demo_export examples/sample.qsx build/release/demo/sample-layout.txt \
		build/release/demo/sample.fcf
	@echo "== build/release/demo/sample-layout.txt, build/release/demo/sample.fcf"

# Release build of the program, then the sample script in a window, on the desktop's own
# platform.
run: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target quillstone
	build/release/bin/quillstone examples/sample.qsx

# Release build of what the install rules install (the program with its data, and the
# collaboration server; no test and no benchmark), then installed under PREFIX, or as a Debian
# package in build/release/quillstone_<version>_<architecture>.deb.
INSTALL_TARGETS := quillstone quillstone-collab-server
PREFIX ?= /usr/local

install: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target $(INSTALL_TARGETS)
	cmake --install build/release --prefix "$(PREFIX)"

package: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target $(INSTALL_TARGETS)
	cd build/release && cpack

bench: deps
	cmake -S . -B build/bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DQS_BUILD_TESTS=OFF -DQS_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*; do \
		if [ -x "$$b" ] && [ -f "$$b" ]; then echo "== $$b"; "$$b" || exit 1; fi; \
	done

# libFuzzer targets built with clang in their own folder, each run for FUZZ_SECONDS on a copy of
# its seed corpus (build/fuzz/corpus), so that what fuzzing adds stays out of the source tree;
# FUZZ_JOBS targets at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
FUZZ_CLANG := 19

# Debug keeps the assertions; -O1 keeps the fuzzers fast.
fuzz: deps
	tools/install-deps fuzz
	cmake -S . -B build/fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
		-DQS_FUZZ=ON -DQS_BUILD_TESTS=OFF \
		-DCMAKE_C_COMPILER=clang-$(FUZZ_CLANG) -DCMAKE_CXX_COMPILER=clang++-$(FUZZ_CLANG)
	cmake --build build/fuzz -j $(JOBS) --target qs_fuzzers
	tools/run-fuzzers build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Writes the seed corpus of every fuzz target into fuzz/corpus with the program's own writers.
fuzz-seeds: deps
	cmake -S . -B build/debug $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQS_SANITIZE=ON
	cmake --build build/debug -j $(JOBS) --target qs_fuzz_seeds
	build/debug/fuzz/qs_fuzz_seeds fuzz/corpus

clean:
	rm -rf build
