#!/usr/bin/env python3
"""Makes the program's game sounds: data/sounds/*.wav, 16-bit PCM mono at 22,050 Hz.

Usage: tools/game_sounds/make_game_sounds.py [output folder] [--no-speech]

Everything but the umpire's three calls is synthesised here from a fixed seed, so a second run writes the
same bytes: filtered, amplitude-modulated noise for the crowd loops, cheers and boos, formant glides for the
"ooh", a broadband click with a resonant decay for the bat, a low thump for the glove, a noise sweep for the
slide and a clap rhythm for the rally. The calls ("Out!", "Safe!", "Strike three!") are spoken by espeak-ng
and then shaped (gain, echo); --no-speech leaves them out. The output is committed; run this by hand.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
SEED = 20100401


def clamp16(value):
    return max(-32767, min(32767, int(round(value))))


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", clamp16(s)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def normalise(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def bandpass(samples, low, high):
    upper = lowpass(samples, high)
    lower = lowpass(samples, low)
    return [u - l for u, l in zip(upper, lower)]


def noise(rng, count):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def envelope(count, attack, release):
    """Rises over `attack` seconds, falls over the last `release` seconds."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(count):
        level = 1.0
        if i < a:
            level = i / a
        if i > count - r:
            level = min(level, (count - i) / r)
        out.append(level)
    return out


def modulation(rng, count, rates, depth):
    """A slow swell from a few sines of random phase: 1 - depth .. 1."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in rates]
    out = []
    for i in range(count):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * f * t + p) for f, p in zip(rates, phases)) / len(rates)
        out.append(1.0 - depth * (0.5 - 0.5 * value))
    return out


def seamless(samples, fade):
    """Cross-fades the extra tail into the head, so the loop joins without a click."""
    length = len(samples) - fade
    out = samples[:length]
    for i in range(fade):
        w = i / fade
        out[i] = samples[i] * w + samples[length + i] * (1.0 - w)
    return out


def voices(rng, count, base, spread, glide, number):
    """Several open-vowel voices: saw-like tones through the vowel's two formants, each gliding."""
    out = [0.0] * count
    for _ in range(number):
        f0 = base * rng.uniform(1.0 - spread, 1.0 + spread)
        vibrato = rng.uniform(4.0, 6.5)
        phase = 0.0
        start = rng.randint(0, count // 6)
        for i in range(start, count):
            t = (i - start) / RATE
            f = f0 * (1.0 + glide * (i - start) / count) * (1.0 + 0.012 * math.sin(2 * math.pi * vibrato * t))
            phase += f / RATE
            frac = phase - math.floor(phase)
            out[i] += (2.0 * frac - 1.0) * 0.6 + math.sin(2 * math.pi * phase) * 0.4
    return out


def crowd(rng, seconds, low, high, rates, depth, fade=1.0):
    count = int(seconds * RATE) + int(fade * RATE)
    murmur = bandpass(noise(rng, count), low, high)
    swell = modulation(rng, count, rates, depth)
    return seamless([m * s for m, s in zip(murmur, swell)], int(fade * RATE))


def cheer(rng, seconds, heavy):
    count = int(seconds * RATE)
    roar = bandpass(noise(rng, count), 400, 3200 if heavy else 2400)
    shout = bandpass(voices(rng, count, 320 if heavy else 280, 0.25, 0.15, 14 if heavy else 6), 250, 2600)
    env = envelope(count, 0.12 if heavy else 0.2, seconds * 0.45)
    swell = modulation(rng, count, [1.3, 2.1, 3.4], 0.3)
    return [(r * 1.0 + s * 0.02) * e * w for r, s, e, w in zip(roar, shout, env, swell)]


def boo(rng, seconds, heavy):
    count = int(seconds * RATE)
    rumble = bandpass(noise(rng, count), 120, 700)
    oo = bandpass(voices(rng, count, 140 if heavy else 160, 0.2, -0.1, 12 if heavy else 5), 100, 500)
    env = envelope(count, 0.25, seconds * 0.4)
    return [(r + o * 0.03) * e for r, o, e in zip(rumble, oo, env)]


def ooh(rng, seconds):
    count = int(seconds * RATE)
    gasp = bandpass(noise(rng, count), 200, 1500)
    vowel = bandpass(voices(rng, count, 260, 0.2, -0.3, 10), 180, 900)
    env = envelope(count, 0.08, seconds * 0.7)
    return [(g * 0.6 + v * 0.04) * e for g, v, e in zip(gasp, vowel, env)]


def resonance(count, frequency, decay, start=0):
    out = [0.0] * count
    for i in range(start, count):
        t = (i - start) / RATE
        out[i] = math.sin(2 * math.pi * frequency * t) * math.exp(-t / decay)
    return out


def bat(rng, hard):
    count = int((0.45 if hard else 0.3) * RATE)
    click = [x * math.exp(-i / (0.002 * RATE)) for i, x in enumerate(noise(rng, count))]
    ring = resonance(count, rng.uniform(1500, 1900), 0.05 if hard else 0.03)
    body = resonance(count, rng.uniform(550, 700), 0.08 if hard else 0.045)
    return [c * 1.0 + r * 0.5 + b * (0.6 if hard else 0.35) for c, r, b in zip(click, ring, body)]


def glove(rng):
    count = int(0.25 * RATE)
    out = []
    f0 = rng.uniform(85, 100)
    phase = 0.0
    snap = lowpass(noise(rng, count), 2500)
    for i in range(count):
        t = i / RATE
        phase += f0 * (1.0 - 0.4 * min(1.0, t / 0.08)) / RATE
        out.append(math.sin(2 * math.pi * phase) * math.exp(-t / 0.045) + snap[i] * 3.0 * math.exp(-t / 0.004))
    return out


def bunt(rng):
    count = int(0.3 * RATE)
    tap = [x * math.exp(-i / (0.0015 * RATE)) for i, x in enumerate(noise(rng, count))]
    thud = resonance(count, rng.uniform(300, 380), 0.02)
    roll = [x * 0.05 * math.exp(-i / (0.1 * RATE)) for i, x in enumerate(lowpass(noise(rng, count), 900))]
    return [t * 0.7 + h * 0.5 + r for t, h, r in zip(tap, thud, roll)]


def slide(rng, seconds):
    count = int(seconds * RATE)
    raw = noise(rng, count)
    out = []
    low = high = 0.0
    for i, x in enumerate(raw):
        centre = 2200.0 - 1700.0 * i / count
        a_hi = 1.0 - math.exp(-2.0 * math.pi * centre * 1.5 / RATE)
        a_lo = 1.0 - math.exp(-2.0 * math.pi * centre / 1.5 / RATE)
        high += a_hi * (x - high)
        low += a_lo * (x - low)
        out.append(high - low)
    env = envelope(count, 0.03, seconds * 0.5)
    return [o * e for o, e in zip(out, env)]


def rally(rng, seconds):
    count = int(seconds * RATE)
    out = [0.0] * count
    beat = 0.32
    pattern = [0, 1, 2, 2.5, 3]  # clap clap clap-clap-clap
    clappers = 18
    for bar in range(int(seconds / (beat * 4.5)) + 1):
        for step in pattern:
            for _ in range(clappers):
                at = int((bar * beat * 4.5 + step * beat + rng.gauss(0, 0.012)) * RATE)
                length = int(0.03 * RATE)
                burst = bandpass(noise(rng, length), 900, 3500)
                gain = rng.uniform(0.6, 1.0)
                for j, b in enumerate(burst):
                    if 0 <= at + j < count:
                        out[at + j] += b * gain * math.exp(-j / (0.006 * RATE))
    crowd_bed = bandpass(noise(rng, count), 300, 1800)
    env = envelope(count, 0.1, 0.4)
    return [(o + c * 0.15) * e for o, c, e in zip(out, crowd_bed, env)]


def speak(text, path, voice):
    """The umpire's call: espeak-ng's rendering of the words, louder, with a short echo off the stands."""
    with tempfile.TemporaryDirectory() as scratch:
        raw = os.path.join(scratch, "call.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-p", "35", "-a", "180", "-w", raw, text],
                       check=True)
        with wave.open(raw, "rb") as spoken:
            if spoken.getsampwidth() != 2 or spoken.getnchannels() != 1:
                raise SystemExit("espeak-ng gave an unexpected format")
            rate = spoken.getframerate()
            data = spoken.readframes(spoken.getnframes())
    samples = list(struct.unpack("<%dh" % (len(data) // 2), data))
    if rate != RATE:
        step = rate / RATE
        samples = [samples[min(len(samples) - 1, int(i * step))] for i in range(int(len(samples) / step))]
    delay = int(0.12 * RATE)
    shaped = samples + [0] * (delay * 3)
    for i in range(len(samples)):
        shaped[i + delay] += samples[i] * 0.35
        shaped[i + 2 * delay] += samples[i] * 0.12
    write_wav(path, normalise(shaped, 26000))


def main(argv):
    speech = "--no-speech" not in argv
    args = [a for a in argv if not a.startswith("--")]
    here = os.path.dirname(os.path.abspath(__file__))
    out = args[0] if args else os.path.join(here, "..", "..", "data", "sounds")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(SEED)
    made = [
        ("crowd1.wav", lambda: normalise(crowd(rng, 24.0, 250, 1800, [0.07, 0.13, 0.21], 0.35), 9000)),
        ("crowd2.wav", lambda: normalise(crowd(rng, 22.0, 500, 3000, [0.11, 0.29, 0.43], 0.6), 8000)),
    ]
    for n, seconds in enumerate([1.6, 2.0, 1.3], 1):
        made.append(("cheer_light_%d.wav" % n, lambda s=seconds: normalise(cheer(rng, s, False), 16000)))
    for n, seconds in enumerate([3.0, 3.6, 2.6], 1):
        made.append(("cheer_heavy_%d.wav" % n, lambda s=seconds: normalise(cheer(rng, s, True), 24000)))
    for n, seconds in enumerate([1.8, 2.2], 1):
        made.append(("boo_light_%d.wav" % n, lambda s=seconds: normalise(boo(rng, s, False), 14000)))
    for n, seconds in enumerate([3.0, 3.4], 1):
        made.append(("boo_heavy_%d.wav" % n, lambda s=seconds: normalise(boo(rng, s, True), 20000)))
    for n in range(1, 4):
        made.append(("catch_ball_%d.wav" % n, lambda: normalise(glove(rng), 22000)))
    for n in range(1, 3):
        made.append(("bunt_%d.wav" % n, lambda: normalise(bunt(rng), 18000)))
    for n in range(1, 4):
        made.append(("hit_normal_%d.wav" % n, lambda: normalise(bat(rng, False), 24000)))
    for n in range(1, 4):
        made.append(("hit_hard_%d.wav" % n, lambda: normalise(bat(rng, True), 30000)))
    for n, seconds in enumerate([1.4, 1.8], 1):
        made.append(("ooh_%d.wav" % n, lambda s=seconds: normalise(ooh(rng, s), 18000)))
    for n, seconds in enumerate([4.5, 6.0], 1):
        made.append(("rally_%d.wav" % n, lambda s=seconds: normalise(rally(rng, s), 20000)))
    for n, seconds in enumerate([0.6, 0.8, 0.7], 1):
        made.append(("slide_%d.wav" % n, lambda s=seconds: normalise(slide(rng, s), 18000)))
    for name, make in made:
        write_wav(os.path.join(out, name), make())
    if speech:
        voice = "en-us+m3"
        speak("Out!", os.path.join(out, "out_1.wav"), voice)
        speak("Safe!", os.path.join(out, "safe_1.wav"), voice)
        speak("Strike three!", os.path.join(out, "strike_three_1.wav"), voice)


if __name__ == "__main__":
    main(sys.argv[1:])
