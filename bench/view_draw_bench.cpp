// Speed of a full draw of the view and of the pick made on every pointer
// move, on generated pedigrees, with a drawing surface that draws nothing.
#include <benchmark/benchmark.h>

#include <random>

#include "store/store.h"
#include "support/pedigree_builder.h"
#include "view/drawing_core.h"
#include "view/edits.h"
#include "view/mapping.h"
#include "view/picking.h"
#include "view/session.h"

namespace {

class NullSurface : public ViewSurface {
 public:
  long calls = 0;  // kept so that the calls are not optimised away
  void color_index(int) override { calls++; }
  void color_rgb(unsigned char, unsigned char, unsigned char) override { calls++; }
  void line(int, int, int, int) override { calls++; }
  void rect(int, int, int, int) override { calls++; }
  void rectf(int, int, int, int) override { calls++; }
  void pie(int, int, int, int, double, double) override { calls++; }
  void arc(int, int, int, int, double, double) override { calls++; }
  void polygon(int, int, int, int, int, int, int, int) override { calls++; }
  void loop(int, int, int, int, int, int, int, int) override { calls++; }
};

// n individuals in families of a couple and three children, every fourth
// child marrying into the next family; random positions, all sexes.
void draw_bench_pedigree(int n) {
  allocate_pedigree(n, n / 2 + 1, n + 1, n + 1, n + 1);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(0.02f, 0.98f);
  for (int i = 1; i <= n; i++) {
    Individual *p = new_individual();
    p->idx = i;
    p->sex = i % 3;
    p->status = STATUS_PRESENT;
    p->x = u(rng);
    p->y = u(rng);
  }
  for (int i = 1; i + 4 <= n; i += 5) {
    Marriage *m = new_marriage();
    m->status = STATUS_PRESENT;
    m->father = &inds[i];
    m->mother = &inds[i + 1];
    m->x = u(rng);
    m->y = u(rng);
    test_pedigree::link_spouse(&inds[i], m);
    test_pedigree::link_spouse(&inds[i + 1], m);
    for (int k = i + 2; k <= i + 4; k++) test_pedigree::link_child(m, &inds[k]);
  }
  pedigree_loaded = true;
  edit_mode = EDIT_NONE;
}

void BM_FullDraw(benchmark::State &state) {
  draw_bench_pedigree(static_cast<int>(state.range(0)));
  NullSurface sink;
  view_surface = &sink;
  for (auto _ : state) view_draw(610, 610);
  benchmark::DoNotOptimize(sink.calls);
  view_surface = nullptr;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullDraw)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A pointer move over empty space scans every individual and node.
void BM_PickOnPointerMove(benchmark::State &state) {
  draw_bench_pedigree(static_cast<int>(state.range(0)));
  set_view_scale(610, 610);
  PickFields fields;
  for (auto _ : state) {
    PointerAction a = view_move(1, 619, &fields);  // world (0.0016, -0.01)
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_PickOnPointerMove)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
