BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS  ?= $(shell nproc)
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test bench bench-guarda clean test-asan test-x11 fuzz

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./kelvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# What a window manager activates, which the offscreen platform of `make test`
# does not model: those tests under Xvfb and openbox (skipped by `make test`).
test-x11: build
	@bash scripts/install-deps.sh x11
	bash scripts/bajo-x11.sh $(BUILD)/bin/tst_foco_x11

bench: build
	$(BUILD)/bin/kelvane_bench

# The benchmarks that carry a guard, three runs each taken in turn with the
# others: fails only on one whose guarda reads 0 in all three (a slower
# algorithm, where a single run is a busy machine).
bench-guarda: build
	$(BUILD)/bin/kelvane_bench --benchmark_filter='^BM_(Calculo|CatalogoCrecimiento)' \
	  --benchmark_min_time=0.01 --benchmark_repetitions=3 \
	  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
	  --benchmark_out=$(BUILD)/bench-guarda.json --benchmark_out_format=json
	python3 bench/guarda.py $(BUILD)/bench-guarda.json

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, every
# finding fatal. -O1 and no benchmarks keep the tree quick to build on CI.
test-asan: deps
	@if [ ! -f $(ASAN_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
	    -DKELVANE_SANITIZE=ON -DKELVANE_BENCH=OFF; fi
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan_qt.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

# Each fuzz target runs FUZZ_SECONDS from its seed corpus (clang and libFuzzer).
# Findings land in $(FUZZ_BUILD)/hallazgos; the seeds in the repository are not touched.
fuzz:
	@bash scripts/install-deps.sh fuzz
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DKELVANE_FUZZ=ON -DKELVANE_BENCH=OFF; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_todos
	@mkdir -p $(FUZZ_BUILD)/hallazgos
	@fallidos=""; for d in tests/fuzz/corpus/*/; do \
	  t=$$(basename $$d); mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "== $$t"; \
	  QT_QPA_PLATFORM=offscreen $(FUZZ_BUILD)/bin/$$t $(FUZZ_BUILD)/corpus/$$t $$d \
	    -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -rss_limit_mb=2048 \
	    -artifact_prefix=$(FUZZ_BUILD)/hallazgos/$$t- -print_final_stats=1 \
	    || fallidos="$$fallidos $$t"; \
	done; \
	if [ -n "$$fallidos" ]; then echo "findings in:$$fallidos (see $(FUZZ_BUILD)/hallazgos)"; exit 1; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
