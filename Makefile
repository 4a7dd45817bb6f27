# Entry points for a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts Scrivane on the bundled example
#   make test  installs what is missing, builds and runs every test
#   make package-check, make win-check: the Debian package and the core on Windows (README.md)
#   make windows, make windows-check: the window for Windows as a zip and an .msi installer
#   (build-windows/), and their proof under Wine
#   make monkey SECONDS=N SEED=S  random user actions on the window, seeds S, S+1, ... for N s
# Every build is a preset of CMakePresets.json: release (build/), asan (build-asan/) and fuzz
# (build-fuzz/).
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SECONDS ?= 300
SEED ?= 1

.PHONY: deps build run test asan-test fuzz fuzz-build bench format format-check tidy clean \
	package-check win-check windows windows-check monkey clang-format-version

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./scripts/run-example.sh build

test: build
	ctest --preset release -j $(JOBS)

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	./scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# Random user actions on the window against a model of them and scrivane-cli, as `make test`
# runs them briefly; a failure prints its seed and the actions that replay it.
monkey: build
	cd build/tests/app && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(CURDIR)/build/tests/app/config \
	    ../app_RandomActionsTest --seed $(SEED) --seconds $(SECONDS)

# The Debian package built, installed, used and removed on this machine (root or sudo). Apart
# from `test`, which never installs anything.
package-check: build
	./scripts/package-check.sh build

# The core cross-compiled for Windows (build-win/), its tests and the golden cases under Wine.
win-check: build
	./scripts/win-check.sh build

# Qt for Windows, cross-built once into a cache outside the clone (scripts/build-windows-qt.sh),
# then the window, scrivane-cli and their tests for Windows (build-windows/), and from one
# installation scrivane-VERSION-win64.zip and the installer scrivane-VERSION-win64.msi.
QT_JOBS ?= $(JOBS)
# Against another Qt (after the script changed) the build starts from a fresh cache, which
# would keep the paths found in the old one.
windows: build
	qt="$$(./scripts/build-windows-qt.sh $(QT_JOBS))" && \
	    if ! grep -qx "SCRIVANE_WINDOWS_QT:[A-Z]*=$$qt" build-windows/CMakeCache.txt 2>/dev/null; \
	    then rm -f build-windows/CMakeCache.txt; fi && \
	    cmake --preset windows-app -DSCRIVANE_WINDOWS_QT="$$qt" -DCMAKE_PREFIX_PATH="$$qt"
	cmake --build --preset windows-app -j $(JOBS)
	cd build-windows && cpack
	cmake --build --preset windows-app --target scrivane_msi

# The window's tests under Wine, and the zip and the installer used under Wine on Xvfb as a person
# would.
windows-check: windows
	./scripts/windows-check.sh build build-windows

bench: build
	./scripts/bench.sh build

# One clang-format version formats the sources, the one scripts/install-deps.sh installs.
CLANG_FORMAT_VERSION := $(shell sed -n 's/^clang_format_version=//p' scripts/install-deps.sh)

clang-format-version:
	@found=$$(clang-format --version 2>/dev/null); \
	case "$$found" in \
	    *"clang-format version $(CLANG_FORMAT_VERSION)."*) ;; \
	    *) echo "The sources are formatted with clang-format $(CLANG_FORMAT_VERSION), but" \
	            "clang-format here is: $${found:-not installed}." \
	            "Install clang-format-$(CLANG_FORMAT_VERSION) (scripts/install-deps.sh) and put" \
	            "it first on PATH as clang-format." >&2; exit 1 ;; \
	esac

format: clang-format-version
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps clang-format-version
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# Any finding fails. GCC's compile flags include warnings clang does not know; they are not ours
# to check.
tidy: build
	git ls-files 'lexer/*.cpp' 'engine/*.cpp' 'outline/*.cpp' 'cli/*.cpp' 'builder-commands/*.cpp' 'app/*.cpp' | \
	    grep -v Win32 | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet \
	    --warnings-as-errors='*' --extra-arg=-Wno-unknown-warning-option

clean:
	rm -rf build build-asan build-fuzz build-win build-windows
