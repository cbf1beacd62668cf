# make run [FILE=path]   installs what is missing, builds, and starts the player
# make test              installs what is missing (the test tools too), builds, and runs every test
# make deb               the Debian package, $(BUILD)/zarvel_<version>_<arch>.deb, installed with
#                        apt install ./zarvel_*.deb in $(BUILD)
# make screenshots       the metainfo's screenshots of the real program, in $(BUILD)/screenshots
# make sanitize          the unit tests, the hostile corpus and a run of the program in a build with
#                        AddressSanitizer and UndefinedBehaviorSanitizer, in its own folder ($(BUILD)-sanitize)
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps deps-test build build-test run test deb sanitize bench screenshots clean

# What building and running need; the tests add their tools to it.
deps:
	sh scripts/install-deps.sh run
	sh scripts/install-ruffle.sh --if-missing

deps-test:
	sh scripts/install-deps.sh run test
	sh scripts/install-ruffle.sh --if-missing

define configure_and_build
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
endef

build: deps
	$(configure_and_build)

build-test: deps-test
	$(configure_and_build)

run: build
	$(BUILD)/zarvel/zarvel $(FILE)

test: build-test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# CPack's DEB generator: what `cmake --install` lays out, under /usr, with
# Depends from dpkg-shlibdeps and the run-time part of scripts/packages-run.txt.
deb: build
	cd $(BUILD) && cpack -G DEB

SANITIZE_BUILD ?= $(BUILD)-sanitize
sanitize: deps-test
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	sh tests/sanitize/run.sh $(SANITIZE_BUILD) $(JOBS)

bench: build-test
	sh bench/run-all.sh $(BUILD)

# The metainfo's screenshots, taken of the program under Xvfb, into $(BUILD)/screenshots.
screenshots: build-test
	sh scripts/screenshots.sh $(BUILD)/zarvel/zarvel $(BUILD)/screenshots

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
