# Velquor: `make play` builds and runs the game, `make test` installs what is
# missing, builds and runs every test. Both start with the set-up script.
JOBS ?= $(shell nproc)
BUILD := build
FUZZ_BUILD := build-fuzz
# Seconds of each fuzz target in `make test` and in `make fuzz`.
FUZZ_SECONDS ?= 20
FUZZ_LONG_SECONDS ?= 600

.PHONY: setup build play test test-sanitize test-fuzz fuzz-build web serve screenshots package dist-web bench fuzz clean

setup:
	@tools/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	@$(BUILD)/bin/velquor

test: build
	@ctest --preset default -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-fuzz

test-sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

test-fuzz: fuzz-build
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) --fresh

fuzz: fuzz-build
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_LONG_SECONDS)

bench: build fuzz-build web
	@bench/figures.sh $(BUILD) $(FUZZ_BUILD)

web: setup
	@tools/web-build.sh

serve: web
	@web/serve.py build/web

# The README's screenshots (docs/screenshots), from the web game in Chromium.
screenshots: web
	@node tools/screenshots.mjs docs/screenshots

# The Debian package of the desktop game and its tools: build/velquor_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack -G DEB && rm -rf _CPack_Packages

# The web game for a static host: build/velquor-web-<version>.tar.gz (docs/HOSTING.md).
dist-web: web
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target dist-web

fuzz-build: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzzers

clean:
	rm -rf build build-sanitize build-fuzz build-web
