#include "flags.h"

namespace cli {

namespace {

void addPosition(CLI::App* sub, Flags& f) {
    sub->add_option("--pos", f.pos, "yellow x,y, white x,y, red x,y")
        ->delimiter(',')
        ->expected(6)
        ->capture_default_str();
}
void addTarget(CLI::App* sub, Flags& f) {
    sub->add_option("--target", f.target, "object ball")
        ->check(CLI::IsMember({"red", "yellow"}))
        ->capture_default_str();
}
void addAim(CLI::App* sub, Flags& f) {
    sub->add_option("--aim", f.aim, "aim position, 46.5 is a full-ball hit")->capture_default_str();
}
void addSpeed(CLI::App* sub, Flags& f, double fallback) {
    f.speed = fallback;
    sub->add_option("--speed", f.speed, "fraction of 820 px/s")->capture_default_str();
}

}  // namespace

void addFlags(CLI::App* sub, Flags& f, FlagSet set) {
    addPosition(sub, f);
    switch (set) {
        case FlagSet::Shot:
            addTarget(sub, f);
            addAim(sub, f);
            addSpeed(sub, f, 1.0);
            sub->add_option("--tip", f.tip, "tip offset a,b in panel pixels")
                ->delimiter(',')
                ->expected(2);
            break;
        case FlagSet::Drag:
            sub->add_option("--to", f.to, "drag end point x,y")
                ->delimiter(',')
                ->expected(2)
                ->required();
            addSpeed(sub, f, 0.5);
            break;
        case FlagSet::Hint:
            addTarget(sub, f);
            addAim(sub, f);
            break;
        case FlagSet::Search:
            addTarget(sub, f);
            addAim(sub, f);
            addSpeed(sub, f, 1.0);
            break;
    }
}

Json jobFor(const std::string& op, const Flags& f) {
    return {{"op", op},     {"pos", f.pos},     {"target_red", f.target == "red"},
            {"aim", f.aim}, {"speed", f.speed}, {"tip", f.tip},
            {"end", f.to},  {"trace", f.trace}};
}

}  // namespace cli
