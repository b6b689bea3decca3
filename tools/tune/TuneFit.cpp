// The logistic error of the evaluation and the local search over the weights.

#include "TuneFit.h"

#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace {

// Measures how well a set of weights predicts the labelled results and searches for weights that
// do better. Error is the measure everything else rests on: FitScale minimises it over K, and Tune
// over the weights with K held fixed. Weights are reached by their place in ForEachWeight's order
// or by name, the latter for the text form that WeightsText writes and ReadWeightsText reads back.
std::vector<int32_t*> WeightRefs(TStrongWeights& w) {
    std::vector<int32_t*> refs;
    ForEachWeight(w, [&refs](const std::string&, int32_t& v) { refs.push_back(&v); });
    return refs;
}

std::string Format(double v) {
    std::ostringstream s;
    s.precision(7);
    s << std::fixed << v;
    return s.str();
}

} // namespace

// The positions are held by reference, so the caller's vector must outlive this object and stay
// unchanged while it is used. A thread count below 1 becomes 1.
TEvaluationFit::TEvaluationFit(const std::vector<TLabelledPosition>& positions, int threads)
    : FPositions(positions), FThreads(std::max(1, threads)) {}

double TEvaluationFit::Error(const TStrongWeights& weights, double k) const {
    const TStrongEvalTerms terms(weights);
    const size_t n = FPositions.size();
    if (n == 0) return 0;
    std::vector<double> sums(FThreads, 0.0);
    auto part = [&](int t) {
        auto engine = std::make_unique<TEngineBoard>();
        double sum = 0;
        // Each thread takes every FThreads-th position from its own start, so no position is
        // shared and no lock is needed.
        for (size_t i = t; i < n; i += FThreads) {
            const TLabelledPosition& p = FPositions[i];
            engine->AttachPosition(p.Position);
            engine->LoadPosition();
            const int32_t e = StrongEvaluateWith(*engine, terms);
            // The score is turned to White's side to match the label. With k = 1 a white value of
            // 400 expects 1 / 1.1 = 0.909, so a White win adds about 0.008.
            const double white = p.Position.WhiteToMove ? e : -e;
            const double expected = 1.0 / (1.0 + std::pow(10.0, -k * white / 400.0));
            sum += (p.Result - expected) * (p.Result - expected);
        }
        sums[t] = sum;
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < FThreads; ++t)
        workers.emplace_back(part, t);
    // The calling thread does share 0 itself; the sums may be read only after all the joins.
    part(0);
    for (auto& w : workers)
        w.join();
    double total = 0;
    for (double s : sums)
        total += s;
    return total / double(n);
}

double TEvaluationFit::FitScale(const TStrongWeights& weights) const {
    // The error is smooth in K with one minimum: a golden-section search.
    double lo = 0.1, hi = 3.0;
    // With this ratio, about 0.618, one inner point of the old range falls on an inner point of
    // the new one, so each step needs a single new Error. The first points are about 1.21 and
    // 1.89, and 14 steps bring the width of 2.9 below 0.005.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double ea = Error(weights, a), eb = Error(weights, b);
    while (hi - lo > 0.005) {
        if (ea < eb) {
            hi = b;
            b = a;
            eb = ea;
            a = hi - g * (hi - lo);
            ea = Error(weights, a);
        } else {
            lo = a;
            a = b;
            ea = eb;
            b = lo + g * (hi - lo);
            eb = Error(weights, b);
        }
    }
    return (lo + hi) / 2;
}

TStrongWeights TEvaluationFit::Tune(TStrongWeights start, double k, const TFitOptions& options,
                                    const std::function<void(const std::string&)>& log,
                                    const TEvaluationFit* check) const {
    const TEvaluationFit& judge = check ? *check : *this;
    TStrongWeights current = start, kept = start;
    double error = Error(current, k);
    double keptError = judge.Error(kept, k);
    log("start: error " + Format(error) + ", check " + Format(keptError));
    // The indexes of the weights that may move.
    std::vector<size_t> free;
    // An empty expression frees all weights. An invalid one throws std::regex_error here, so
    // callers check it beforehand.
    const std::regex only(options.Only.empty() ? ".*" : options.Only);
    ForEachWeight(current,
                  [&free, &only, i = size_t(0)](const std::string& name, int32_t&) mutable {
                      if (std::regex_search(name, only)) free.push_back(i);
                      ++i;
                  });
    for (int step : options.Steps) {
        // Each step size restarts from the best weights on the check set, dropping later moves
        // that only helped the fitted positions.
        current = kept;
        error = Error(current, k);
        int stale = 0;
        for (int sweep = 1; sweep <= options.MaxSweeps && stale < options.Patience; ++sweep) {
            int moved = 0;
            for (size_t i : free) {
                for (int direction : {+1, -1}) {
                    // Works on a copy, so a rejected trial leaves current alone. A weight of 100
                    // at step 8 tries 108, then 92 only if that did not help; a gain is taken at
                    // once and later weights build on it.
                    TStrongWeights trial = current;
                    *WeightRefs(trial)[i] += direction * step;
                    const double e = Error(trial, k);
                    if (e < error) {
                        current = trial;
                        error = e;
                        ++moved;
                        break;
                    }
                }
            }
            // The check set only chooses which sweep's weights are kept; it never steers a single
            // move.
            const double judged = judge.Error(current, k);
            if (judged < keptError) {
                kept = current;
                keptError = judged;
                stale = 0;
            } else {
                ++stale;
            }
            log("step " + std::to_string(step) + ", sweep " + std::to_string(sweep) + ": " +
                std::to_string(moved) + " weights moved, error " + Format(error) + ", check " +
                Format(judged));
            // Another sweep at this step would repeat the same failed trials.
            if (moved == 0) break;
        }
    }
    return kept;
}

std::string WeightsText(const TStrongWeights& weights) {
    // ForEachWeight hands out mutable references, hence a copy of the const argument.
    TStrongWeights copy = weights;
    std::string out;
    ForEachWeight(copy, [&out](const std::string& name, int32_t& v) {
        out += name + ' ' + std::to_string(v) + '\n';
    });
    return out;
}

bool ReadWeightsText(const std::string& text, TStrongWeights& weights, std::string& error) {
    std::map<std::string, int32_t*> byName;
    // The pointers lead into the caller's weights, so values are written as lines are read: on
    // failure the earlier lines remain applied. Names not listed keep their values, and a repeated
    // name takes its last one.
    ForEachWeight(weights, [&byName](const std::string& name, int32_t& v) { byName[name] = &v; });
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string name;
        long value = 0;
        if (!(words >> name)) continue;
        const auto it = byName.find(name);
        if (it == byName.end()) {
            error = "line " + std::to_string(number) + ": no weight is called " + name;
            return false;
        }
        if (!(words >> value)) {
            error = "line " + std::to_string(number) + ": " + name + " has no number";
            return false;
        }
        *it->second = int32_t(value);
    }
    return true;
}
