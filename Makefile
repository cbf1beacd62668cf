# make run [FILE=path]   installs what is missing, builds, and starts the player
# make test              installs what is missing, builds, and runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	sh scripts/install-deps.sh
	sh scripts/install-ruffle.sh --if-missing

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zarvel/zarvel $(FILE)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	sh bench/run-all.sh $(BUILD)

clean:
	rm -rf $(BUILD)
