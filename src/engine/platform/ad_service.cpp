/*
 * Queues ads and plays them one after another, with outcomes taken from the settings. `show`
 * appends to the queue, `update` counts down the front ad and reports its end, and `showing` reads
 * that same front ad. The queue is shared by the whole program and has no lock.
 */
#include "engine/platform/ad_service.h"

#include <deque>

#include "engine/base/log.h"
#include "engine/platform/config.h"

namespace skerry::engine {
namespace {

struct Ad {
    AdService::Card card;
    AdResult result;
    AdService::Callback onResult;
};

bool initialized = false;
std::deque<Ad> ads;

std::optional<AdResult> configuredAnswer() {
    const std::string& answer = Config::text("ads.answer");
    if (answer == "finished") return AdResult::Finished;
    if (answer == "skipped") return AdResult::Skipped;
    if (answer == "failed") return AdResult::Failed;
    return std::nullopt;
}

}  // namespace

void AdService::initialize(std::string_view gameId, bool testMode) {
    Log::info("Ad service ready for game \"{}\"{}", gameId, testMode ? " in test mode" : "");
    initialized = true;
}

bool AdService::isInitialized() {
    return initialized;
}

void AdService::show(std::string_view placement, Callback onResult) {
    const std::optional<AdResult> answer = configuredAnswer();
    if (!answer) return;
    // A failed ad gets no time, so `showing` skips it and the first `update` that finds it in
    // front reports it.
    const float seconds = answer == AdResult::Failed ? 0 : Config::number("ads.seconds");
    ads.push_back({{std::string(placement), seconds, seconds}, *answer, std::move(onResult)});
}

std::optional<AdService::Card> AdService::showing() {
    if (ads.empty() || ads.front().card.secondsLeft <= 0) return std::nullopt;
    return ads.front().card;
}

void AdService::update(float seconds) {
    if (ads.empty()) return;
    ads.front().card.secondsLeft -= seconds;
    // One call ends at most one ad, and surplus time is not carried over: 2 s passed to an ad with
    // 0.5 s left leaves the next one its full time.
    if (ads.front().card.secondsLeft > 0) return;
    // The ad leaves the queue before its callback runs, so a callback can call `show` again
    // without disturbing it.
    const Ad ended = std::move(ads.front());
    ads.pop_front();
    if (ended.onResult) ended.onResult(ended.result);
}

}  // namespace skerry::engine
