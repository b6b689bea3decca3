#pragma once
// Fits the strong evaluation's weights to labelled positions (the method
// known as Texel tuning): the evaluation e of a position, from White's side,
// is read as an expected result 1 / (1 + 10^(-K e / 400)); the error is the
// mean square of its distance to the game's result. K is fitted first with
// the starting weights and then kept, and the weights are moved one at a
// time by a step while that lowers the error, with the step halved when no
// weight moves any more. A second set of positions, from games the fit does
// not see, decides when to stop: the weights kept are those that did best
// there, so that noise in the results is not learnt.

#include "StrongEvalWeights.h"
#include "TuneData.h"

#include <functional>
#include <string>
#include <vector>

struct TFitOptions {
    int Threads = 2;
    std::vector<int> Steps = {8, 4, 2, 1};
    int MaxSweeps = 12; // passes over all weights at one step
    int Patience = 2;   // sweeps without a better check error before the next step
    std::string Only;   // a regular expression: only the weights whose names match move
};

class TEvaluationFit {
public:
    TEvaluationFit(const std::vector<TLabelledPosition>& positions, int threads);

    // The mean squared error of the predicted results.
    double Error(const TStrongWeights& weights, double k) const;
    // The K that gives these weights the least error.
    double FitScale(const TStrongWeights& weights) const;
    // Moves the weights while the error falls and returns those that did
    // best on check (on these positions when check is null); progress lines
    // go to log.
    TStrongWeights Tune(TStrongWeights start, double k, const TFitOptions& options,
                        const std::function<void(const std::string&)>& log,
                        const TEvaluationFit* check = nullptr) const;

private:
    const std::vector<TLabelledPosition>& FPositions;
    int FThreads;
};

// Every weight as "name value", one a line, in ForEachWeight's order.
std::string WeightsText(const TStrongWeights& weights);
// Reads "name value" lines over the given weights; false with the reason in
// error for an unknown name or a line that is no number.
bool ReadWeightsText(const std::string& text, TStrongWeights& weights, std::string& error);
