"""Sample-level helpers: file I/O, fades, loudness measurement and encoding to Ogg Vorbis."""
import os
import subprocess
import tempfile
import warnings

import numpy as np
from scipy.io import wavfile
from scipy.signal import butter, lfilter, sosfilt

RATE = 44100
PHONE_CUT = 400  # Hz; a phone speaker gives next to nothing below it


def as_2d(x):
    """Frames x channels, so mono and stereo share one code path."""
    return x[:, None] if x.ndim == 1 else x


def read_wav(path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", wavfile.WavFileWarning)  # FluidSynth's extra chunks
        rate, data = wavfile.read(path)
    if data.dtype == np.int16:
        data = data.astype(np.float64) / 32768.0
    return rate, as_2d(data.astype(np.float64))


def fade_edges(x, fade_in, fade_out, rate=RATE):
    """Raised-cosine fades so a sound never starts or stops on a step."""
    x = as_2d(x).copy()
    for length, edge in ((int(fade_in * rate), 0), (int(fade_out * rate), 1)):
        if length <= 0:
            continue
        ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, length))
        if edge == 0:
            x[:length] *= ramp[:, None]
        else:
            x[-length:] *= ramp[::-1, None]
    return x


def _k_weighting(rate):
    """The two BS.1770 pre-filters (high shelf, then high pass) for any rate."""
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def _k_power(x, rate):
    y = as_2d(x)
    for b, a in _k_weighting(rate):
        y = lfilter(b, a, y, axis=0)
    return np.sum(y * y, axis=1)


def loudest_moment(x, rate=RATE, window=0.1):
    """Loudness (LUFS) of the loudest `window` seconds: how loud a short effect feels."""
    power = np.concatenate([_k_power(x, rate), np.zeros(int(window * rate))])
    mean = np.convolve(power, np.ones(int(window * rate)) / int(window * rate), mode="valid")
    return -0.691 + 10 * np.log10(mean.max() + 1e-20)


def loudness(x, rate=RATE):
    """Integrated loudness in LUFS (BS.1770, gated)."""
    power = _k_power(x, rate)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    starts = range(0, max(1, len(power) - block + 1), hop)
    blocks = np.array([np.mean(power[s:s + block]) for s in starts])
    blocks = blocks[-0.691 + 10 * np.log10(blocks + 1e-20) > -70]
    relative_gate = -0.691 + 10 * np.log10(np.mean(blocks)) - 10
    blocks = blocks[-0.691 + 10 * np.log10(blocks) > relative_gate]
    return -0.691 + 10 * np.log10(np.mean(blocks))


def phone(x, rate=RATE):
    """What a phone speaker leaves of a sound: a 4th-order high-pass at PHONE_CUT."""
    return sosfilt(butter(4, PHONE_CUT, "highpass", fs=rate, output="sos"), as_2d(x), axis=0)


def rms_db(x):
    return 20 * np.log10(np.sqrt(np.mean(np.square(x))) + 1e-12)


def phone_rms(x, rate=RATE):
    """RMS level (dBFS) of the whole sound through a phone speaker, channels averaged."""
    return rms_db(phone(as_2d(x).mean(axis=1), rate))


def soft_limit(x, threshold=0.7, ceiling=0.89):
    """Memoryless soft knee: rare peaks are rounded off instead of clipped."""
    magnitude = np.abs(x)
    over = magnitude > threshold
    span = ceiling - threshold
    limited = threshold + span * np.tanh((magnitude - threshold) / span)
    return np.where(over, np.sign(x) * limited, x)


def to_loudness(x, target_lufs, rate=RATE, measure=loudness):
    gain = 10 ** ((target_lufs - measure(x, rate)) / 20)
    return soft_limit(as_2d(x) * gain)


def write_ogg(x, path, quality, rate=RATE):
    """Encode float samples to Ogg Vorbis via a temporary 16-bit WAV."""
    pcm = np.clip(np.round(as_2d(x) * 32767), -32768, 32767).astype(np.int16)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        wavfile.write(wav, rate, pcm if pcm.shape[1] > 1 else pcm[:, 0])
        subprocess.run(["oggenc", "--quiet", "--serial", "1", "-q", str(quality), "-o", path, wav], check=True)
