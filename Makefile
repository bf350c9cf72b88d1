# Velquor: `make play` builds and runs the game, `make test` installs what is
# missing, builds and runs every test. Both start with the set-up script.
JOBS ?= $(shell nproc)
BUILD := build

.PHONY: setup build play test test-sanitize web serve bench fuzz clean

setup:
	@tools/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	@if [ -x $(BUILD)/bin/velquor ]; then $(BUILD)/bin/velquor; \
	else $(BUILD)/bin/velquor-script scripts/demo.vqs; fi

test: build
	@ctest --preset default -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize

test-sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build build-sanitize build-fuzz build-web
