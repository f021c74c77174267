#!/usr/bin/env python3
# Writes the pack-battle clips under assets/sounds/ (8-bit mono WAV): run from the repo root.
import math, random, struct, wave
RATE = 16000
def write(name, samples):
    with wave.open(f"assets/sounds/{name}.wav", "wb") as w:
        w.setnchannels(1); w.setsampwidth(1); w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 110 * s))) for s in samples))
def tone(freqs, seconds, decay=6.0, gain=0.6):
    n = int(RATE * seconds); out = []
    for i in range(n):
        t = i / RATE; f = freqs[min(len(freqs) - 1, int(len(freqs) * i / n))]
        out.append(gain * math.sin(2 * math.pi * f * t) * math.exp(-decay * (t % (seconds / len(freqs)))))
    return out
def chirp(f0, f1, seconds, gain=0.7):
    n = int(RATE * seconds); phase = 0; out = []
    for i in range(n):
        f = f0 + (f1 - f0) * i / n; phase += 2 * math.pi * f / RATE
        out.append(gain * math.sin(phase) * (1 - i / n))
    return out
random.seed(7)
write("card_placemen_slot_appear", chirp(420, 140, 0.14))
write("confirm_selected_card", tone([880, 1320], 0.16, decay=18))
write("player_cards_spread", [random.uniform(-1, 1) * 0.5 * math.sin(math.pi * i / (RATE * 0.4)) for i in range(int(RATE * 0.4))])
write("timer_tick", [0.7 * math.sin(2 * math.pi * 1500 * i / RATE) * math.exp(-60 * i / RATE) if i < RATE * 0.06 else 0 for i in range(RATE)])
write("battlepack_win", tone([523, 659, 784, 1047], 0.7, decay=5))
write("battlepack_lose", tone([392, 311, 262], 0.7, decay=5))
def loop(chords, beat=0.5, gain=0.25):
    out = []
    for chord in chords:
        n = int(RATE * beat)
        for i in range(n):
            t = i / RATE
            out.append(gain * sum(math.sin(2 * math.pi * f * t) for f in chord) / len(chord) * (0.6 + 0.4 * math.exp(-4 * t)))
    return out
write("battlepack_music", loop([[110, 220, 277], [110, 220, 277], [98, 196, 247], [123, 247, 311]] * 2))
write("battlepack_lobby", loop([[131, 196, 262], [147, 220, 294], [165, 247, 330], [147, 220, 294]] * 2, beat=0.6, gain=0.2))
# The card hunter's capture clips.
write("timer_click", [0.6 * math.sin(2 * math.pi * 2200 * i / RATE) * math.exp(-90 * i / RATE) if i < RATE * 0.04 else 0 for i in range(RATE)])
write("card_collect", tone([660, 880, 1320], 0.45, decay=7))
write("insert_card", tone([523, 784, 1047, 1568], 0.6, decay=6))
write("card_capture_error", chirp(300, 110, 0.3))
write("card_to_slot", chirp(900, 1500, 0.18, gain=0.5))
