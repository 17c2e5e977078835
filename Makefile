# The two entry points: `make run` plays the sample novel, `make test` runs every test headless.
# Both install what is missing and build first.

BUILD ?= build
JOBS ?= 2

.PHONY: deps build run edit test bench package clean sanitize fuzz

deps:
	bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Builds the player alone before it plays, so the demo does not wait for tests and benchmarks.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zunta
	$(BUILD)/bin/zunta samples/demo/top.txt

# Opens the editor on the sample novel's project; builds the two programs alone first.
edit: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zuntaedit
	$(BUILD)/bin/zuntaedit samples/demo/demo.QRX

# Tests run without a display or sound card, saves and temporary files in a folder of their own,
# and so does the run-time that built programs unpack (emptied first: every build of the player
# makes a run-time of its own).
test: build
	rm -rf $(BUILD)/test-cache
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	ZUNTA_WINDOWS_DIR=$(CURDIR)/$(BUILD)/test-windows XDG_CACHE_HOME=$(CURDIR)/$(BUILD)/test-cache \
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	bash bench/run-all.sh $(BUILD)

# A Debian package of both programs, their data, manual pages, desktop entries, icons, AppStream
# metadata, shell completion and the project file type. Builds only what the package holds.
package: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zunta zuntaedit package_files
	cd $(BUILD) && cpack -G DEB

# The sanitizer build (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in a folder of its
# own: `make sanitize` runs every test under it, `make fuzz` builds the fuzz targets there and
# runs each for FUZZ_SECONDS on a copy of its seed corpus.
SANITIZE_BUILD ?= build-sanitize
FUZZ_SECONDS ?= 60
SANITIZER_ENV = UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt

$(SANITIZE_BUILD)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DZUNTA_SANITIZE=ON

sanitize: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	ZUNTA_WINDOWS_DIR=$(CURDIR)/$(SANITIZE_BUILD)/test-windows \
	XDG_CACHE_HOME=$(CURDIR)/$(SANITIZE_BUILD)/test-cache \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz_script_line fuzz_bound_index fuzz_picture
	for target in script_line bound_index picture; do \
	  rm -rf $(SANITIZE_BUILD)/fuzz-corpus/$$target && mkdir -p $(SANITIZE_BUILD)/fuzz-corpus/$$target && \
	  $(SANITIZER_ENV) $(SANITIZE_BUILD)/bin/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=300 -print_final_stats=1 $(SANITIZE_BUILD)/fuzz-corpus/$$target \
	    fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
