# Entry points for a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts Scrivane on the bundled example
#   make test  installs what is missing, builds and runs every test
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps build run test asan-test fuzz fuzz-build bench format tidy clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./scripts/run-example.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSCRIVANE_SANITIZE=ON \
	    -DSCRIVANE_BUILD_BENCH=OFF -DSCRIVANE_BUILD_APP=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DSCRIVANE_BUILD_FUZZ=ON -DSCRIVANE_BUILD_TESTS=OFF -DSCRIVANE_BUILD_BENCH=OFF \
	    -DSCRIVANE_BUILD_APP=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	./scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	./scripts/bench.sh $(BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# GCC's compile flags include warnings clang does not know; they are not ours to check.
tidy: build
	git ls-files 'lexer/*.cpp' 'engine/*.cpp' 'cli/*.cpp' 'app/*.cpp' 'app/builder/*.cpp' | \
	    grep -v Win32 | xargs clang-tidy -p $(BUILD) --quiet \
	    --extra-arg=-Wno-unknown-warning-option

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
