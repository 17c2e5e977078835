# The two entry points: `make run` plays the sample novel, `make test` runs every test headless.
# Both install what is missing and build first.

BUILD ?= build
JOBS ?= 2

.PHONY: deps build run edit test bench package clean

deps:
	bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/zunta samples/demo/top.txt

# Opens the editor on the sample novel's project.
edit: build
	$(BUILD)/bin/zuntaedit samples/demo/demo.QRX

# Tests run without a display or sound card, saves and temporary files in a folder of their own.
test: build
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	ZUNTA_WINDOWS_DIR=$(CURDIR)/$(BUILD)/test-windows \
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	bash bench/run-all.sh $(BUILD)

# A Debian package of both programs, their data, desktop entries, icons and the project file type.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
