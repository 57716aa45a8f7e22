#!/usr/bin/env python3
"""Makes the audio test fixtures of this folder from nothing but arithmetic.

sweep.mp3: 2 s of a sine whose pitch rises linearly from 300 Hz to 1500 Hz
(22050 Hz mono, encoded with Debian's `lame`). The rising pitch lets a test
read from a stretch of decoded output where in the track it came from.

tune.mid: four notes on the square lead at 120 beats a minute: C4 for 0.2 s,
G4 for 0.8 s, C5 and G5 for 0.4 s each: 1.8 s in all. Far-apart pitches on a square wave let a test
tell from decoded output which note it came from.

Run from anywhere: python3 make_fixtures.py
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))

RATE = 22050
SECONDS = 2.0
F0, F1 = 300.0, 1500.0


def sweep_wav(path):
    n = int(RATE * SECONDS)
    k = (F1 - F0) / SECONDS
    frames = bytearray()
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * (F0 * t + 0.5 * k * t * t)
        frames += struct.pack('<h', int(12000 * math.sin(phase)))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def varlen(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.insert(0, (v & 0x7F) | 0x80)
        v >>= 7
    return bytes(out)


def tune_mid(path):
    division = 480
    ev = bytearray()
    ev += varlen(0) + b'\xFF\x51\x03' + (500000).to_bytes(3, 'big')  # 120 bpm
    ev += varlen(0) + b'\xC0\x50'                                    # square lead
    quarter_s = 0.5
    for note, seconds in ((60, 0.2), (67, 0.8), (72, 0.4), (79, 0.4)):
        ev += varlen(0) + bytes([0x90, note, 100])
        ev += varlen(round(division * seconds / quarter_s)) + bytes([0x80, note, 0])
    ev += varlen(0) + b'\xFF\x2F\x00'
    data = b'MThd' + struct.pack('>IHHH', 6, 0, 1, division)
    data += b'MTrk' + struct.pack('>I', len(ev)) + bytes(ev)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'sweep.wav')
        sweep_wav(wav)
        subprocess.run(['lame', '--quiet', '-b', '32', '-m', 'm', wav,
                        os.path.join(HERE, 'sweep.mp3')], check=True)
    tune_mid(os.path.join(HERE, 'tune.mid'))


if __name__ == '__main__':
    main()
