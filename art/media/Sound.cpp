// Sounds and music by synthesis: filtered noise for wind, water and fire,
// decaying partials for bells, glides for howls and creaks; the intro and credits
// music are slow chord pads with a bell melody on top; the menu music is a MIDI
// piece in D minor written note by note from a chord plan.
#include "Media.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

namespace media {

namespace {

constexpr double kPi = 3.14159265358979;

// Seeded noise source. The same seed and the same order of calls give the same sound, so an extra
// draw in the middle of a recipe changes everything drawn after it.
struct Noise {
    std::mt19937 rng;
    explicit Noise(unsigned seed) : rng(seed) {}
    double white() { return std::uniform_real_distribution<double>(-1, 1)(rng); }
    double r(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
};

// One-pole low-pass.
struct LowPass {
    // The last output, carried from sample to sample. Each stream of noise needs its own filter,
    // or one sound would leak into the next.
    double y = 0;
    double step(double x, double cutoff)
    {
        // The share of the gap to x closed in one step: 0 at cutoff 0, near 1 for a high cutoff.
        // It is worked out per call, so the cutoff may move from sample to sample, as it does in
        // the wind.
        const double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

Samples silence(double seconds)
{
    return Samples(size_t(seconds * kRate), 0.f);
}

// Mixes part into s from `at` seconds on, lengthening s when the part runs past its end. Nothing
// is clipped here, so the sums may pass 1 until normalise() is called. `at` must not be negative,
// and part must not be s itself, since the resize would lengthen both.
void add(Samples& s, const Samples& part, double at, double gain = 1)
{
    const size_t off = size_t(at * kRate);
    if (s.size() < off + part.size())
        s.resize(off + part.size(), 0.f);
    for (size_t i = 0; i < part.size(); ++i)
        s[off + i] += float(part[i] * gain);
}

// Scales so that the loudest sample lands on peak: with a loudest value of 2.0 and peak 0.85, a
// sample of 1.0 becomes 0.425.
void normalise(Samples& s, double peak = 0.85)
{
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    // Pure silence is left alone, which avoids dividing by zero.
    if (m > 0)
        for (float& v : s)
            v = float(v / m * peak);
}

// Linear ramps that bring the first and last samples to exactly 0. A length of 0 skips its loop,
// so that end keeps its full level and nothing is divided by zero.
void fadeEnds(Samples& s, double in, double out)
{
    const size_t a = size_t(in * kRate), b = size_t(out * kRate);
    for (size_t i = 0; i < a && i < s.size(); ++i)
        s[i] *= float(double(i) / a);
    for (size_t i = 0; i < b && i < s.size(); ++i)
        s[s.size() - 1 - i] *= float(double(i) / b);
}

// A simple echo, for stone rooms and wells.
void echo(Samples& s, double delay, double feedback, int taps)
{
    const size_t d = size_t(delay * kRate);
    // Room for the tail. taps sets only this extra length, not how many repeats are heard.
    s.resize(s.size() + d * taps, 0.f);
    // Runs forward in place, so s[i - d] already holds earlier echoes and each repeat feeds the
    // next: feedback 0.3 gives 0.3, 0.09, 0.027.
    for (size_t i = d; i < s.size(); ++i)
        s[i] += float(s[i - d] * feedback);
}

// Sums eight partials around f, from an octave below it to about four times above. Higher partials
// start quieter and die sooner; a larger bright slows their decay, so the top one falls at a rate
// of 7.1 with bright 1 but 3.95 with bright 2.
Samples bellTone(double f, double seconds, double bright = 1)
{
    static const double ratios[] = {0.5, 1.0, 1.19, 1.5, 2.0, 2.52, 3.0, 4.07};
    Samples s = silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (int k = 0; k < 8; ++k)
            v += std::sin(2 * kPi * f * ratios[k] * t) * std::exp(-t * (0.8 + k * 0.9 / bright)) / (1 + k * 0.6);
        // A 5 ms ramp up, so the strike doesn't start with a click.
        s[i] = float(v * std::min(1.0, t * 200));
    }
    return s;
}

// The map is rebuilt on each call, but it holds only recipes; no samples are made until one of
// them is called.
std::map<QString, std::function<Samples()>> sounds()
{
    std::map<QString, std::function<Samples()>> m;
    m["wind"] = [] {
        Noise n(1);
        Samples s = silence(5);
        LowPass lp, lp2;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kRate;
            // The two sines keep gust between 0.1 and 1, so the cutoff moves between 350 and 800
            // Hz and the wind gets brighter as it gets louder.
            const double gust = 0.55 + 0.45 * std::sin(t * 1.3) * std::sin(t * 0.47 + 1);
            const double cut = 300 + 500 * gust;
            // Two filters in a row cut the highs more steeply than one.
            s[i] = float(lp2.step(lp.step(n.white(), cut), cut) * gust);
        }
        normalise(s, 0.7);
        fadeEnds(s, 0.6, 1.0);
        return s;
    };
    m["steps"] = [] {
        Noise n(2);
        Samples s = silence(4);
        for (int k = 0; k < 7; ++k) {
            Samples step = silence(0.18);
            LowPass lp;
            for (size_t i = 0; i < step.size(); ++i) {
                const double t = double(i) / kRate;
                step[i] = float(lp.step(n.white(), 500) * std::exp(-t * 30) +
                                0.5 * std::sin(2 * kPi * 70 * t) * std::exp(-t * 40));
            }
            // Steps fall 0.52 s apart with up to 0.03 s of jitter, and every second one is softer.
            // The last ends by about 3.63 s, inside the buffer.
            add(s, step, 0.3 + k * 0.52 + n.r(-0.03, 0.03), k % 2 ? 0.8 : 1.0);
        }
        echo(s, 0.11, 0.3, 3);
        normalise(s, 0.8);
        return s;
    };
    m["door"] = [] {
        Noise n(3);
        Samples s = silence(3);
        double phase = 0;
        for (size_t i = 0; i < size_t(2.2 * kRate); ++i) {
            const double t = double(i) / kRate;
            const double f = 180 + 220 * std::sin(t * 1.6) + 30 * std::sin(t * 37);
            // The pitch changes all the time, so the phase is summed in cycles; computing it as f
            // * t would make it jump. The other gliding sounds do the same.
            phase += f / kRate;
            const double saw = 2 * (phase - std::floor(phase)) - 1;
            // About 15% of the samples pass at full level and the rest at 0.3, which roughens the
            // creak.
            const double grit = (n.white() > 0.7 ? 1 : 0.3);
            // Fades in over the first 0.25 s and out over the last 0.25 s, reaching 0 where the
            // loop stops at 2.2 s.
            s[i] = float(saw * grit * 0.4 * std::min(1.0, t * 4) * std::min(1.0, (2.2 - t) * 4));
        }
        Samples thump = silence(0.6);
        LowPass lp;
        for (size_t i = 0; i < thump.size(); ++i) {
            const double t = double(i) / kRate;
            thump[i] = float((lp.step(n.white(), 200) * 2 + std::sin(2 * kPi * 55 * t)) * std::exp(-t * 9));
        }
        // The thump comes 0.1 s after the creak has ended and is over by 2.9 s.
        add(s, thump, 2.3, 0.9);
        normalise(s, 0.8);
        return s;
    };
    m["howl"] = [] {
        Samples s = silence(5);
        for (int w = 0; w < 2; ++w) {
            const double start = w * 1.6, len = 3.0, base = w ? 420 : 360;
            double phase = 0;
            // The second howl starts at 1.6 s while the first lasts until 3.0 s, so samples must
            // be added, not assigned.
            for (size_t i = size_t(start * kRate); i < size_t((start + len) * kRate) && i < s.size(); ++i) {
                const double t = double(i) / kRate - start;
                const double f = base + 180 * std::sin(kPi * t / len) + 6 * std::sin(2 * kPi * 5 * t);
                phase += f / kRate;
                const double env = std::sin(kPi * t / len);
                s[i] += float((std::sin(2 * kPi * phase) + 0.3 * std::sin(4 * kPi * phase)) * env * env * 0.5);
            }
        }
        echo(s, 0.37, 0.35, 3);
        normalise(s, 0.7);
        return s;
    };
    m["crow"] = [] {
        Noise n(5);
        Samples s = silence(4);
        for (int k = 0; k < 3; ++k) {
            Samples caw = silence(0.35);
            double phase = 0;
            for (size_t i = 0; i < caw.size(); ++i) {
                const double t = double(i) / kRate;
                // The caw drops from 620 to about 515 Hz over its 0.35 s, with up to 40 Hz of
                // jitter per sample.
                const double f = 620 - 300 * t + 40 * n.white();
                phase += f / kRate;
                double v = 0;
                for (int h = 1; h < 8; ++h)
                    v += std::sin(2 * kPi * phase * h) / h * (h % 2 ? 1 : 0.6);
                caw[i] = float(v * std::sin(kPi * t / 0.35) * (0.7 + 0.3 * n.white()));
            }
            add(s, caw, 0.4 + k * 0.75);
        }
        echo(s, 0.23, 0.25, 2);
        normalise(s, 0.75);
        return s;
    };
    m["drops"] = [] {
        Noise n(6);
        Samples s = silence(5);
        for (int k = 0; k < 9; ++k) {
            Samples drop = silence(0.25);
            const double f0 = n.r(900, 1600);
            double phase = 0;
            for (size_t i = 0; i < drop.size(); ++i) {
                const double t = double(i) / kRate;
                // The pitch climbs to 1.375 times f0 by the end of the 0.25 s drop.
                phase += f0 * (1 + 1.5 * t) / kRate;
                drop[i] = float(std::sin(2 * kPi * phase) * std::exp(-t * 28));
            }
            add(s, drop, n.r(0.1, 4.2), n.r(0.4, 1));
        }
        echo(s, 0.19, 0.45, 5);
        normalise(s, 0.7);
        return s;
    };
    m["fire"] = [] {
        Noise n(7);
        Samples s = silence(5);
        LowPass lp;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(lp.step(n.white(), 700) * 0.5);
        for (int k = 0; k < 60; ++k) {
            Samples crack = silence(0.02);
            for (size_t i = 0; i < crack.size(); ++i)
                crack[i] = float(n.white() * std::exp(-double(i) / kRate * 300));
            // The latest crack starts before 4.9 s and lasts 0.02 s, so the buffer never grows.
            add(s, crack, n.r(0, 4.9), n.r(0.5, 1.5));
        }
        normalise(s, 0.6);
        fadeEnds(s, 0.5, 0.8);
        return s;
    };
    m["choir"] = [] {
        Samples s = silence(6);
        const double notes[] = {146.83, 174.61, 220.0, 293.66};
        for (double f : notes)
            for (int v = 0; v < 3; ++v) {
                // Three voices per note, at 0.996, 1 and 1.004 times its pitch, beat against each
                // other like several singers.
                const double det = 1 + (v - 1) * 0.004;
                for (size_t i = 0; i < s.size(); ++i) {
                    const double t = double(i) / kRate;
                    const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.2 * t + v);
                    double x = 0;
                    for (int h = 1; h <= 5; ++h)
                        x += std::sin(2 * kPi * f * det * vib * h * t) / (h * h);
                    s[i] += float(x);
                }
            }
        // Fading comes before the echo here, so the added 0.9 s holds only repeats of an already
        // faded sound.
        fadeEnds(s, 1.5, 2.0);
        echo(s, 0.3, 0.4, 3);
        normalise(s, 0.6);
        return s;
    };
    m["bog"] = [] {
        Noise n(9);
        Samples s = silence(5);
        LowPass lp;
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(lp.step(n.white(), 150) * 0.6);
        for (int k = 0; k < 8; ++k) {
            Samples b = silence(0.3);
            const double f0 = n.r(80, 160);
            double phase = 0;
            for (size_t i = 0; i < b.size(); ++i) {
                const double t = double(i) / kRate;
                phase += f0 * (1 + 3 * t) / kRate;
                b[i] = float(std::sin(2 * kPi * phase) * std::exp(-t * 12) * std::min(1.0, t * 80));
            }
            add(s, b, n.r(0.1, 4.5), n.r(0.5, 1));
        }
        normalise(s, 0.7);
        fadeEnds(s, 0.4, 0.8);
        return s;
    };
    m["heart"] = [] {
        Samples s = silence(5);
        for (int k = 0; k < 6; ++k)
            for (int beat = 0; beat < 2; ++beat) {
                Samples b = silence(0.25);
                for (size_t i = 0; i < b.size(); ++i) {
                    const double t = double(i) / kRate;
                    // Because the falling term is multiplied by t, the pitch drops twice as fast
                    // as it reads: from 50 Hz to 40 Hz at 0.25 s.
                    b[i] = float(std::sin(2 * kPi * (50 - 20 * t) * t) * std::exp(-t * 18));
                }
                add(s, b, 0.2 + k * 0.8 + beat * 0.22, beat ? 0.7 : 1);
            }
        normalise(s, 0.85);
        return s;
    };
    m["chains"] = [] {
        Noise n(11);
        Samples s = silence(4);
        for (int k = 0; k < 14; ++k) {
            Samples c = silence(0.3);
            const double f = n.r(1800, 3200);
            for (size_t i = 0; i < c.size(); ++i) {
                const double t = double(i) / kRate;
                c[i] = float((std::sin(2 * kPi * f * t) + 0.6 * std::sin(2 * kPi * f * 1.47 * t) +
                              0.3 * n.white()) * std::exp(-t * 25));
            }
            add(s, c, 0.2 + k * 0.22 + n.r(-0.05, 0.05), n.r(0.4, 1));
        }
        echo(s, 0.15, 0.35, 3);
        normalise(s, 0.6);
        return s;
    };
    m["bell"] = [] {
        Samples s = silence(6);
        add(s, bellTone(196, 5.5), 0.0);
        // The second strike ends at 6.0 s, just filling the buffer; the echo then adds 0.8 s.
        add(s, bellTone(196, 3.5), 2.5, 0.8);
        echo(s, 0.4, 0.3, 2);
        normalise(s, 0.75);
        // No fade-in, which would dull the first strike.
        fadeEnds(s, 0.0, 1.0);
        return s;
    };
    return m;
}

// A slow pad: each chord's notes as a few soft partials with slow attack and release.
void pad(Samples& s, const std::vector<double>& freqs, double at, double len, double gain)
{
    // The extra 1.5 s is the release, which sounds under the start of the next chord.
    const size_t a = size_t(at * kRate), n = size_t((len + 1.5) * kRate);
    if (s.size() < a + n)
        s.resize(a + n, 0.f);
    for (double f : freqs)
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            // Rises over 1.2 s and decays once len has passed, down to about 1% (exp(-4.5)) when
            // the buffer ends.
            const double env = std::min(1.0, t / 1.2) * (t > len ? std::exp(-(t - len) * 3) : 1.0);
            // Using f as the phase offset keeps the notes from swelling together.
            const double trem = 1 + 0.05 * std::sin(2 * kPi * 0.3 * t + f);
            const double x = std::sin(2 * kPi * f * t) + 0.35 * std::sin(2 * kPi * 2 * f * t) +
                             0.12 * std::sin(2 * kPi * 3 * f * t) + 0.2 * std::sin(2 * kPi * f * 1.003 * t);
            s[a + i] += float(x * env * trem * gain);
        }
}

double midiFreq(int note)
{
    // Equal temperament from note 69 at 440 Hz; note 57, twelve lower, gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Chord plan: root note and minor/major flag, one per bar.
struct Chord {
    // Semitones above the tonic, not a note number.
    int root;
    bool minor;
};

std::vector<int> chordNotes(const Chord& c, int base)
{
    // Root, third and fifth; a minor chord on root 5 with base 38 gives 43, 46 and 50.
    return {base + c.root, base + c.root + (c.minor ? 3 : 4), base + c.root + 7};
}

// Lays one pad chord per bar with up to four bell notes over it. tonic is the key in semitones
// above C. The same plan and seed give the same tune.
Samples music(const std::vector<Chord>& plan, double barSeconds, unsigned seed, int tonic)
{
    Noise n(seed);
    Samples s;
    double at = 0;
    // 0 means no note has been played yet, so the first one isn't folded.
    int prev = 0;
    for (size_t b = 0; b < plan.size(); ++b) {
        std::vector<double> f;
        for (int note : chordNotes(plan[b], tonic + 36))
            f.push_back(midiFreq(note));
        // The root again, an octave below the chord, as a bass.
        f.push_back(midiFreq(tonic + 24 + plan[b].root));
        pad(s, f, at, barSeconds, 0.09);
        const auto tones = chordNotes(plan[b], tonic + 60);
        for (int k = 0; k < 4; ++k) {
            // The last bar gets one bell note, so the piece comes to rest.
            if (b + 1 == plan.size() && k > 0)
                break;
            // The random number is drawn even when k is 0, where the note is never skipped;
            // swapping the two tests would change the whole tune.
            if (n.r(0, 1) < 0.25 && k)
                continue;
            // An upper limit of 2.99 keeps the index at 0, 1 or 2.
            int note = tones[size_t(n.r(0, 2.99))] + (n.r(0, 1) < 0.3 ? 12 : 0);
            // A leap of more than a fifth is moved one octave back towards the previous note: 15
            // semitones up becomes 3.
            if (prev && std::abs(note - prev) > 7)
                note += note > prev ? -12 : 12;
            prev = note;
            add(s, bellTone(midiFreq(note) * 2, barSeconds * 0.9, 2), at + k * barSeconds / 4, 0.12);
        }
        at += barSeconds;
    }
    // The echo lengthens the buffer, so it must come before the closing fade, which covers that
    // tail, the pad's release and part of the last chord.
    echo(s, 0.45, 0.3, 3);
    normalise(s, 0.8);
    fadeEnds(s, 2.0, 5.0);
    return s;
}

// ---- MIDI ------------------------------------------------------------------------------

void varLen(std::string& out, std::uint32_t v)
{
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7))
        buf[n++] = std::uint8_t(0x80 | (v & 0x7F));
    while (n)
        out += char(buf[--n]);
}

// High byte first, as MIDI files require: 480 in two bytes is 01 E0.
void be(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += char((v >> (8 * i)) & 0xFF);
}

struct Event {
    // Counted from the start of the piece; it becomes a gap from the previous event when the track
    // is written.
    std::uint32_t tick;
    std::string bytes;
};

} // namespace

QStringList soundNames()
{
    QStringList out;
    for (const auto& [name, make] : sounds())
        out << name;
    return out;
}

// Only the chosen recipe runs. An unknown name gives empty Samples.
Samples makeSound(const QString& name)
{
    // A local copy is needed, since the iterator points into it.
    const auto all = sounds();
    const auto it = all.find(name);
    return it == all.end() ? Samples{} : it->second();
}

Samples makeIntroMusic()
{
    // D minor, slow: i VI iv V, i VII VI V, ...
    const std::vector<Chord> plan = {
        {0, true}, {10, false}, {5, true}, {7, false}, {0, true}, {8, false}, {3, false}, {7, false},
        {0, true}, {5, true}, {10, false}, {7, false}, {3, false}, {8, false}, {5, true}, {7, false},
        {0, true}, {10, false}, {5, true}, {7, false}, {0, true},
    };
    // 21 bars of 4 s, plus 1.5 s of release and 1.35 s of echo, make about 87 s. Tonic 2 is D.
    return music(plan, 4.0, 21, 2);
}

Samples makeCreditsMusic()
{
    // A minor turning to C major at the end: the curse lifted.
    const std::vector<Chord> plan = {
        {0, true}, {8, false}, {3, false}, {10, false}, {0, true}, {5, true}, {7, false}, {7, false},
        {3, false}, {10, false}, {8, false}, {10, false}, {3, false}, {5, false}, {10, false}, {3, false},
        {3, false},
    };
    // Tonic 9 is A, so the major chords on root 3 that close the plan are C major.
    return music(plan, 4.2, 34, 9);
}

std::string makeMenuMidi()
{
    constexpr int ppq = 480;
    constexpr int bpm = 66;
    // D minor chord plan, two beats... one chord per 4/4 bar; 20 bars at 66 bpm = about 73 s.
    const std::vector<Chord> plan = {
        {0, true}, {0, true}, {10, false}, {7, false}, {5, true}, {10, false}, {7, false}, {7, false},
        {0, true}, {8, false}, {3, false}, {10, false}, {5, true}, {7, false}, {0, true}, {10, false},
        {5, true}, {7, false}, {7, false}, {0, true},
    };
    std::vector<Event> ev;
    // Queues a note-on and its matching note-off, at ticks counted from the start; the order of
    // calls doesn't matter, as the events are sorted later.
    auto note = [&](std::uint32_t tick, std::uint32_t len, int ch, int key, int vel) {
        ev.push_back({tick, {char(0x90 | ch), char(key), char(vel)}});
        ev.push_back({tick + len, {char(0x80 | ch), char(key), char(0)}});
    };
    ev.push_back({0, {char(0xC0), char(48)}});   // strings
    ev.push_back({0, {char(0xC1), char(0)}});    // piano
    ev.push_back({0, {char(0xC2), char(32)}});   // bass
    ev.push_back({0, {char(0xB0), char(7), char(80)}});
    ev.push_back({0, {char(0xB1), char(7), char(100)}});
    Noise n(66);
    const int tonic = 2;   // D
    int prev = 74;
    for (size_t b = 0; b < plan.size(); ++b) {
        const std::uint32_t bar = std::uint32_t(b * 4 * ppq);
        const bool last = b + 1 == plan.size();
        // Ending 20 ticks early releases a key before the next bar can strike it again. The last
        // chord is held for two bars.
        for (int k : chordNotes(plan[b], tonic + 48))
            note(bar, 4 * ppq - 20 + (last ? 4 * ppq : 0), 0, k, 58);
        note(bar, 2 * ppq, 2, tonic + 36 + plan[b].root, 70);
        note(bar + 2 * ppq, 2 * ppq - 20, 2, tonic + 36 + plan[b].root + 7, 60);
        if (last) {
            note(bar, 8 * ppq, 1, tonic + 62, 70);
            break;
        }
        // Melody: chord tones with steps between, quarter and half notes.
        const auto tones = chordNotes(plan[b], tonic + 60);
        std::uint32_t t = 0;
        while (t < 4 * std::uint32_t(ppq)) {
            // Lengths are 480 or 960 ticks, and a note on the fourth beat must be a quarter, so
            // the melody fills the bar exactly and never crosses into the next.
            const std::uint32_t len = (n.r(0, 1) < 0.35 || t == 3 * ppq) ? ppq : 2 * ppq;
            int k = tones[size_t(n.r(0, 2.99))] + 12 * (n.r(0, 1) < 0.4);
            if (std::abs(k - prev) > 7)
                k += k > prev ? -12 : 12;
            // Never on the first beat, so each bar opens on a chord tone.
            if (n.r(0, 1) < 0.2 && t)
                k = prev + (k > prev ? 2 : -1);   // a passing step
            note(bar + t, len - 30, 1, k, 64 + int(n.r(0, 16)));
            prev = k;
            t += len;
        }
    }
    // The gaps between events are unsigned, so ticks must not go backwards. A stable sort also
    // keeps the instrument and volume events, queued first, ahead of the notes at tick 0.
    std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::string track;
    // Tempo and the key signature (one flat, minor).
    track += std::string("\x00\xFF\x51\x03", 4);
    // Microseconds per quarter note, rounded down: 909090 at 66 bpm.
    be(track, 60000000 / bpm, 3);
    track += std::string("\x00\xFF\x59\x02\xFF\x01", 6);
    std::uint32_t last = 0;
    for (const Event& e : ev) {
        varLen(track, e.tick - last);
        track += e.bytes;
        last = e.tick;
    }
    track += std::string("\x00\xFF\x2F\x00", 4);
    std::string out = "MThd";
    be(out, 6, 4);
    // Format 0, then one track, then the ticks per quarter note.
    be(out, 0, 2);
    be(out, 1, 2);
    be(out, ppq, 2);
    out += "MTrk";
    // The size comes before the data, so the track is built in full in its own string first.
    be(out, std::uint32_t(track.size()), 4);
    out += track;
    return out;
}

std::string wavBytes(const Samples& s)
{
    std::string out = "RIFF";
    auto le = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    };
    const std::uint32_t data = std::uint32_t(s.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    le(36 + data, 4);
    out += "WAVEfmt ";
    le(16, 4);
    // Plain PCM, then one channel; the rate fields below count 2 bytes per sample for that reason.
    le(1, 2);
    le(1, 2);
    le(kRate, 4);
    le(kRate * 2, 4);
    le(2, 2);
    le(16, 2);
    out += "data";
    le(data, 4);
    // Clamping comes first, so loud samples flatten instead of wrapping round. A value of -0.5
    // becomes -16000, stored low byte first as 80 C1.
    for (float v : s)
        le(std::uint16_t(std::int16_t(std::clamp(v, -1.f, 1.f) * 32000)), 2);
    return out;
}

} // namespace media
