// The tunes. A melody is in numbered notation (notation.js) with 1 at `key`. The chords are named by the
// degrees that they stand on, one word a bar; two digits share their bar.

const playedBy = (lead, style, key, tempo) => ({ lead, style, key, tempo });

export const TUNES = {
  // Traditional.
  twinkle: {
    ...playedBy('musicBox', 'dream', 'C5', 100),
    melody: `1 1 5 5 | 6 6 5 - | 4 4 3 3 | 2 2 1 - |
             5 5 4 4 | 3 3 2 - | 5 5 4 4 | 3 3 2 - |
             1 1 5 5 | 6 6 5 - | 4 4 3 3 | 2 2 1 -`,
    chords: '1 41 41 51 14 15 14 15 1 41 41 51',
  },
  twoTigers: {
    ...playedBy('clarinet', 'bounce', 'F4', 116),
    melody: `1 2 3 1 | 1 2 3 1 | 3 4 5 - | 3 4 5 - |
             56 54 3 1 | 56 54 3 1 | 2 5, 1 - | 2 5, 1 -`,
    chords: '1 1 1 1 1 1 51 51',
  },
  littleLamb: {
    ...playedBy('flute', 'stroll', 'G4', 116),
    melody: `3 -2 1 2 | 3 3 3 - | 2 2 2 - | 3 5 5 - |
             3 -2 1 2 | 3 3 3 3 | 2 2 3 2 | 1 - - 0`,
    chords: '1 1 5 1 1 1 5 1',
  },
  londonBridge: {
    ...playedBy('marimba', 'march', 'D5', 120),
    melody: `5 -6 5 4 | 3 4 5 - | 2 3 4 - | 3 4 5 - |
             5 -6 5 4 | 3 4 5 - | 2 - 5 - | 3 1 - 0`,
    chords: '1 1 5 1 1 1 5 1',
  },
  littleBee: {
    ...playedBy('recorder', 'ripple', 'C5', 120),
    melody: `5 3 3 - | 4 2 2 - | 1 2 3 4 | 5 5 5 - |
             5 3 3 - | 4 2 2 - | 1 3 5 5 | 3 - - - |
             2 2 2 2 | 2 3 4 - | 3 3 3 3 | 3 4 5 - |
             5 3 3 - | 4 2 2 - | 1 3 5 5 | 1 - - 0`,
    chords: '1 5 1 1 1 5 15 1 5 5 1 1 1 5 15 1',
  },
  farmyard: {
    ...playedBy('banjo', 'march', 'G4', 126),
    melody: `1 1 1 5, | 6, 6, 5, - | 3 3 2 2 | 1 - 0 5, |
             1 1 1 5, | 6, 6, 5, - | 3 3 2 2 | 1 - 0 5,5, |
             1 1 1 5,5, | 1 1 1 - | 11 1 11 1 | 11 11 1 1 |
             1 1 1 5, | 6, 6, 5, - | 3 3 2 2 | 1 - - 0`,
    chords: '1 41 15 1 1 41 15 1 1 1 1 1 1 41 15 1',
  },
  joy: {
    ...playedBy('piano', 'flow', 'G4', 116),
    melody: `3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 3 -2 2 - |
             3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2 -1 1 - |
             2 2 3 1 | 2 34 3 1 | 2 34 3 2 | 1 2 5, - |
             3 3 4 5 | 5 4 3 2 | 1 1 2 3 | 2 -1 1 -`,
    chords: '1 5 1 15 1 5 1 51 51 51 5 65 1 5 1 51',
  },
  jasmine: {
    ...playedBy('zither', 'flow', 'C5', 76),
    melody: `3 35 61' 1'6 | 5 56 5 - | 3 35 61' 1'6 | 5 56 5 - |
             5 5 5 35 | 6 6 5 - | 3 23 5 32 | 1 12 1 -`,
    chords: '14 1 14 1 1 41 15 1',
  },
  moonlight: {
    ...playedBy('vibraphone', 'dream', 'G4', 112),
    melody: `1 1 1 2 | 3 - 2 - | 1 3 2 2 | 1 - - - |
             1 1 1 2 | 3 - 2 - | 1 3 2 2 | 1 - - - |
             2 2 2 2 | 6, - 6, - | 2 1 7, 6, | 5, - - - |
             1 1 1 2 | 3 - 2 - | 1 3 2 2 | 1 - - -`,
    chords: '1 15 15 1 1 15 15 1 2 2 2 5 1 15 15 1',
  },
  rowBoat: {
    ...playedBy('ocarina', 'waltz', 'C5', 132),
    melody: `1 - - | 1 - - | 1 - 2 | 3 - - | 3 - 2 | 3 - 4 | 5 - - | - - 0 |
             1' 1' 1' | 5 5 5 | 3 3 3 | 1 1 1 | 5 - 4 | 3 - 2 | 1 - - | - - 0`,
    chords: '1 1 1 1 1 1 1 1 1 1 1 1 5 5 1 1',
  },
  cuckoo: {
    ...playedBy('flute', 'waltz', 'C5', 126),
    melody: `5 3 0 | 5 3 0 | 2 1 2 | 1 - 0 | 2 2 3 | 4 - 2 | 3 3 4 | 5 - 3 |
             5 - 3 | 5 - 3 | 4 3 2 | 1 - 0`,
    chords: '1 1 5 1 5 5 1 1 1 1 5 1',
  },
  sleighRide: {
    ...playedBy('celesta', 'march', 'G4', 144),
    melody: `3 3 3 - | 3 3 3 - | 3 5 1 -2 | 3 - - - |
             4 4 4 -4 | 4 3 3 33 | 3 2 2 3 | 2 - 5 - |
             3 3 3 - | 3 3 3 - | 3 5 1 -2 | 3 - - - |
             4 4 4 -4 | 4 3 3 33 | 5 5 4 2 | 1 - - 0`,
    chords: '1 1 1 1 4 1 2 5 1 1 1 1 4 1 5 1',
  },

  // Our own.
  parkGate: {
    ...playedBy('marimba', 'stroll', 'C5', 116),
    melody: `1 35 6 5 | 3 53 2 - | 2 46 1' 6 | 5 67 5 - |
             1 35 6 5 | 1' 76 5 3 | 4 32 5 23 | 1 - 1 0`,
    chords: '1 15 2 5 1 61 25 1',
  },
  carousel: {
    ...playedBy('accordion', 'waltz', 'F4', 138),
    melody: `5 3 5 | 1' - 5 | 6 4 6 | 5 - - | 4 2 4 | 7 - 6 | 5 4 2 | 3 - - |
             5 3 5 | 1' - 3' | 2' 1' 6 | 4 - 6 | 5 1' 3 | 2 5 7 | 1' - - | - - 0`,
    chords: '1 1 4 1 2 5 5 1 1 1 4 4 1 5 1 1',
  },
  meadow: {
    ...playedBy('flute', 'flow', 'G4', 92),
    melody: `3 -5 6 5 | 3 21 2 - | 1 -3 5 1' | 7 65 6 - |
             4 -6 1' 6 | 5 31 3 5 | 6 54 3 2 | 1 - - 0`,
    chords: '1 15 1 36 4 1 45 1',
  },
  picnic: {
    ...playedBy('clarinet', 'stroll', 'F4', 120),
    melody: `55 35 1' 5 | 66 46 1' - | 55 31 3 5 | 43 23 2 - |
             55 35 1' 5 | 66 46 2' 1' | 75 67 2' 7 | 1' 5 1' 0`,
    chords: '1 4 1 5 1 42 5 1',
  },
  bubbles: {
    ...playedBy('kalimba', 'bounce', 'D5', 112),
    melody: `13 5 03 5 | 24 6 04 6 | 7,2 5 02 4 | 35 31 5, - |
             13 5 03 1' | 64 1 04 6 | 53 1 42 7, | 1 3 1 0`,
    chords: '1 2 5 1 1 4 15 1',
  },
  seaside: {
    ...playedBy('steelDrum', 'island', 'F4', 114),
    melody: `3 -5 -3 5 | 6 -4 -6 1' | 7 -5 -2 4 | 3 -5 - 0 |
             3 -5 -1' 3' | 2' -1' -6 4 | 5 -7 -2' 7 | 1' -1' - 0`,
    chords: '1 4 5 1 1 4 5 1',
  },
  deepBlue: {
    ...playedBy('vibraphone', 'flow', 'Eb5', 96),
    melody: `3 - 5 | 7 - 5 | 6 - 3 | 1 - - | 4 - 6 | 1' - 6 | 5 - 4 | 2 - - |
             3 - 5 | 1' - 7 | 6 - 1 | 4 - 3 | 2 - 6 | 5 - 7, | 1 - - | - - 0`,
    chords: '1 3 6 6 4 4 5 5 1 1 4 4 2 5 1 1',
  },
  starlight: {
    ...playedBy('celesta', 'dream', 'F5', 72),
    melody: `5, 1 3 - | 2 7, 5, - | 6, 1 3 5 | 3 - 7, - |
             6, 1 4 - | 3 1 5, 1 | 2 43 2 7, | 1 - - -`,
    chords: '1 5 6 3 4 1 25 1',
  },
  puzzleBox: {
    ...playedBy('electricPiano', 'ripple', 'A4', 88),
    melody: `1 03 2 5, | 6, 01 7, 3 | 4 06 5 1 | 2 34 2 - |
             3 05 4 2 | 1 03 6 3 | 4 32 7, 2 | 1 - - 0`,
    chords: '15 63 41 25 15 6 25 1',
  },
  tiptoe: {
    ...playedBy('pizzicato', 'march', 'C5', 114),
    melody: `6,0 10 30 10 | 20 40 3 - | 6,0 10 30 60 | 50 32 3 - |
             40 60 40 20 | 30 60 30 10 | 20 32 7, 5, | 6, 3 6, 0`,
    chords: '6 26 6 3 2 6 53 6',
  },
  toyTrain: {
    ...playedBy('harmonica', 'bounce', 'G4', 132),
    melody: `11 13 5 5 | 65 43 5 - | 22 24 6 6 | 54 32 3 - |
             11 13 5 1' | 76 54 6 - | 53 13 42 7,2 | 1 5, 1 0`,
    chords: '1 41 2 51 1 4 15 1',
  },
  adventure: {
    ...playedBy('horn', 'march', 'D4', 124),
    melody: `1 -5 5 - | 6 71' 5 - | 4 -6 5 31 | 2 - 5, - |
             1 -5 5 - | 6 71' 3' 1' | 2' 1'6 7 5 | 1' - - 0 |
             6 -6 1' 6 | 5 -3 1 - | 4 56 5 4 | 2 - 5 -`,
    chords: '1 41 41 5 1 46 25 1 4 1 2 5',
  },
  hopscotch: {
    ...playedBy('xylophone', 'bounce', 'C5', 128),
    melody: `15 35 15 3 | 26 46 26 4 | 7,5 25 45 2 | 34 53 1 - |
             1'5 35 1'5 3 | 64 14 61' 6 | 56 53 42 7, | 1 1' 1 0`,
    chords: '1 2 5 1 1 4 15 1',
  },
  bamboo: {
    ...playedBy('panFlute', 'flow', 'D5', 84),
    melody: `6, 12 3 -5 | 32 1 2 - | 3 56 5 32 | 1 6,1 5, - |
             6, 12 3 5 | 6 53 2 -3 | 5 32 6, 2 | 1 - - 0`,
    chords: '6 15 1 41 6 2 12 1',
  },
  lanterns: {
    ...playedBy('dulcimer', 'stroll', 'G4', 112),
    melody: `5 56 1' 65 | 3 23 5 - | 6 1'6 5 35 | 2 12 3 - |
             5 56 1' 2'3' | 2' 1'6 5 - | 35 65 32 6,2 | 1 - 1 0`,
    chords: '1 1 41 51 1 25 12 1',
  },
  garden: {
    ...playedBy('oboe', 'waltz', 'F4', 120),
    melody: `3 -4 5 | 1' 7 6 | 5 -3 1 | 2 - - | 4 -5 6 | 2' 1' 6 | 7 -6 5 | 5 - - |
             3 -4 5 | 1' 2' 3' | 1' -6 4 | 6 - - | 5 1' 3 | 4 -3 2 | 1 - - | - - 0`,
    chords: '1 4 1 5 2 2 5 5 1 1 4 4 1 5 1 1',
  },
  schoolDay: {
    ...playedBy('piano', 'stroll', 'C5', 116),
    melody: `12 3 34 5 | 65 43 2 - | 23 4 45 6 | 76 54 3 - |
             1' 76 5 3 | 6 54 3 1 | 24 65 32 7, | 1 3 1 0`,
    chords: '1 45 2 51 1 41 25 1',
  },
  snowfall: {
    ...playedBy('glockenspiel', 'dream', 'Ab4', 108),
    melody: `1' 5 3 | 6 - 4 | 7 5 2 | 5 - 3 | 6 3 1 | 4 - 6 | 5 4 3 | 2 - - |
             1' 5 3 | 6 - 1' | 2' 7 5 | 3' - 1' | 6 4 2 | 5 - 7 | 1' - - | - - 0`,
    chords: '1 4 5 1 6 4 1 5 1 4 5 6 2 5 1 1',
  },
  jungle: {
    ...playedBy('kalimba', 'island', 'G4', 118),
    melody: `6, -1 -2 3 | 5 32 3 - | 2 -4 -6 4 | 3 21 6, - |
             1 -3 -5 6 | 5 -2 -7, 2 | 3 53 21 7, | 6, -6, - 0`,
    chords: '6 3 2 6 1 5 63 6',
  },
  balloons: {
    ...playedBy('ocarina', 'ripple', 'Bb4', 122),
    melody: `5, 1 3 5 | 6 -5 3 - | 4 6 2 4 | 5 -4 2 - |
             3 5 1 3 | 4 -5 6 1' | 5 31 2 32 | 1 - - 0`,
    chords: '1 1 2 5 6 4 15 1',
  },
};
