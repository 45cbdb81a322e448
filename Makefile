# Thin wrappers: everything real is in CMake.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test bench build deps clean sanitize fuzz clang-sanitize web web-serve web-test

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# only the game itself: the tests and benchmarks are for make test and make bench
play: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target tinytrek
	./$(BUILD)/tinytrek

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/benchmarks --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./$(BUILD)/bench_game

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer (CI runs this too).
sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

# Fuzz every loader and the script parser (clang, libFuzzer) for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# The SVG rasteriser is built from Debian's source of the image library, instrumented like the rest.
SVG_SRC = build-fuzz/debsrc
fuzz: deps
	@ls -d $(SVG_SRC)/libsdl2-image-*/IMG_svg.c >/dev/null 2>&1 || bash tools/debian-source.sh $(SVG_SRC) libsdl2-image
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTT_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" \
	  -DTT_SVG_RASTERISER_SRC="$$(dirname $$(ls -d $(CURDIR)/$(SVG_SRC)/libsdl2-image-*/IMG_svg.c | head -1))" >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_symbols fuzz_svg fuzz_ogg fuzz_store fuzz_script
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp bash fuzz/run.sh $(CURDIR)/build-fuzz $(FUZZ_SECONDS)

# The tests built with clang (the phones' compiler) under ASan and UBSan, float-to-int casts included.
clang-sanitize: deps
	CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
	cmake --build build-clang -j $(JOBS)
	cd build-clang && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-clang build-fuzz

# The browser build: build-web/site (index.html, tinytrek.js/.wasm/.data); the libraries are built once.
web:
	@JOBS=$(JOBS) bash tools/web/build.sh

# Play it: serves build-web/site on 127.0.0.1:$(WEB_PORT).
WEB_PORT ?= 8024
web-serve: web
	node tools/web/serve.mjs $(WEB_PORT)

# Headless chromium, real touch taps, a screenshot per step under build-web/shots.
web-test: web
	bash tools/web/test.sh
