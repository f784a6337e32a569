"""Synthesized voices: struck partials, noise and a didgeridoo drone."""
import numpy as np
from scipy.signal import butter, sosfilt

from .dsp import RATE


def timeline(seconds, rate=RATE):
    return np.arange(int(seconds * rate)) / rate


def struck(freq, seconds, partials, rate=RATE, glide=0.0):
    """A struck tone: (ratio, amplitude, decay seconds) partials over one pitch.
    `glide` bends the pitch by that many octaves over the first 50 ms (a thud sinks)."""
    t = timeline(seconds, rate)
    bend = 2 ** (glide * np.minimum(t / 0.05, 1.0))
    phase = 2 * np.pi * np.cumsum(freq * bend) / rate
    tone = sum(a * np.sin(r * phase) * np.exp(-t / d) for r, a, d in partials)
    attack = np.minimum(t / 0.002, 1.0)  # 2 ms, softens the strike without dulling it
    return tone * attack


def noise_band(seconds, low, high, decay, seed, rate=RATE):
    t = timeline(seconds, rate)
    noise = np.random.default_rng(seed).standard_normal(len(t))
    band = sosfilt(butter(2, [low, high], "bandpass", fs=rate, output="sos"), noise)
    return band * np.exp(-t / decay)


def lowpass(x, cutoff, rate=RATE):
    return sosfilt(butter(2, cutoff, "lowpass", fs=rate, output="sos"), x, axis=0)


def place(total, pieces, rate=RATE):
    """Mixes (start seconds, samples) pieces into one buffer of `total` seconds."""
    out = np.zeros(int(total * rate))
    for start, piece in pieces:
        i = int(start * rate)
        n = min(len(piece), len(out) - i)
        out[i:i + n] += piece[:n]
    return out


def didgeridoo(freq, seconds, pulse_hz, seed, rate=RATE):
    """A buzzing lip drone through a slowly moving vocal-tract formant, breathing in pulses."""
    t = timeline(seconds, rate)
    rng = np.random.default_rng(seed)
    wobble = 1 + 0.004 * np.sin(2 * np.pi * 0.3 * t)
    phase = 2 * np.pi * np.cumsum(freq * wobble) / rate
    buzz = sum(np.sin(k * phase) / k ** 1.1 for k in range(1, 24))
    breath = rng.standard_normal(len(t)) * 0.03
    # the formant glides between "oo" and "ee" as the player's mouth shapes the drone
    out = np.zeros(len(t))
    block = 2048
    for i in range(0, len(t), block):
        centre = 600 + 450 * np.sin(2 * np.pi * pulse_hz * 0.5 * t[i]) ** 2
        sos = butter(2, [centre * 0.7, centre * 1.3], "bandpass", fs=rate, output="sos")
        chunk = slice(i, i + block + 1024)
        out[i:i + block] = sosfilt(sos, buzz[chunk] + breath[chunk])[:block][:len(out[i:i + block])]
    body = lowpass(buzz, 300, rate) * 0.5
    pulse = 0.75 + 0.25 * np.sin(2 * np.pi * pulse_hz * t) ** 2
    return (out + body) * pulse


def loop_layer(voice, length, overlap, rate=RATE):
    """A voice of `length` samples plus `overlap` more, faded so that a copy starting where the
    last one's body ends takes over without a bump (equal power: the two are unrelated)."""
    n = int(overlap * rate)
    out = voice[:length + n].copy()
    ramp = np.linspace(0.0, np.pi / 2, n)
    out[:n] *= np.sin(ramp)[:, None] if out.ndim > 1 else np.sin(ramp)
    out[length:length + n] *= np.cos(ramp)[:, None] if out.ndim > 1 else np.cos(ramp)
    return out
