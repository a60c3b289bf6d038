// The sounds that animals and things make.

import { drum, phrase, programNote } from './instruments.js';
import { bell, hiss, reed, repeated, synth, tone, wood } from './layers.js';
import { pause, sequence } from './sequence.js';
import { lookUp } from './tables.js';

const STAMPS = '/usr/share/tuxpaint/stamps';

const recorded = (stamp) => ({ kind: 'recording', file: `${STAMPS}/${stamp}.ogg`, maxSeconds: 3 });

/** Very short sounds are easier to know when they come more than once. */
const times = (count, sound) =>
  sequence(
    sound,
    Array(count - 1)
      .fill([pause(0.18), sound])
      .flat(),
  );

const held = { attack: 0.03, decay: 0.2 };

const CALLS = {
  frog: recorded('animals/amphibians/frog'),
  bird: recorded('animals/birds/blackbird'),
  crow: recorded('animals/birds/crow'),
  cuckoo: recorded('animals/birds/cuckoo'),
  duck: recorded('animals/birds/duck'),
  goose: recorded('animals/birds/gander'),
  hen: recorded('animals/birds/hen'),
  heron: recorded('animals/birds/heron_greatblue_flying'),
  lark: recorded('animals/birds/lark'),
  owl: recorded('animals/birds/owl'),
  penguin: recorded('animals/birds/penguin'),
  rooster: recorded('animals/birds/rooster'),
  seagull: recorded('animals/birds/seagull'),
  toucan: recorded('animals/birds/tucan'),
  turkey: recorded('animals/birds/turkey'),
  vulture: recorded('animals/birds/vulture'),
  bee: recorded('animals/insects/bee'),
  cricket: recorded('animals/insects/grasshopper'),
  hornet: recorded('animals/insects/hornet'),
  mosquito: recorded('animals/insects/mosquito'),
  monkey: recorded('animals/mammals/apes/chimp'),
  gorilla: recorded('animals/mammals/apes/gorilla'),
  dolphin: recorded('animals/mammals/aquatic/dolphin'),
  orca: recorded('animals/mammals/aquatic/orca'),
  seal: recorded('animals/mammals/aquatic/sea_lion'),
  whale: recorded('animals/mammals/aquatic/whale'),
  badger: recorded('animals/mammals/badger'),
  bear: recorded('animals/mammals/bears/bear'),
  bison: recorded('animals/mammals/bovines/bison'),
  bull: recorded('animals/mammals/bovines/bull'),
  cow: recorded('animals/mammals/bovines/cow'),
  goat: times(2, recorded('animals/mammals/bovines/goat')),
  sheep: recorded('animals/mammals/bovines/sheep'),
  lamb: times(2, recorded('animals/mammals/bovines/sheep_lamb')),
  camel: recorded('animals/mammals/camel/dromedary'),
  lion: recorded('animals/mammals/cats/lion'),
  tiger: recorded('animals/mammals/cats/tiger'),
  deer: recorded('animals/mammals/deer/deer'),
  dog: recorded('animals/mammals/dogs/dog'),
  fox: recorded('animals/mammals/dogs/fox'),
  elephant: recorded('animals/mammals/elephant'),
  donkey: recorded('animals/mammals/equines/donkey'),
  horse: recorded('animals/mammals/equines/horse'),
  zebra: recorded('animals/mammals/equines/zebra'),
  hippo: recorded('animals/mammals/hippopotamus'),
  pig: times(3, recorded('animals/mammals/pig')),
  mouse: recorded('animals/mammals/rodents/mouse'),
  rabbit: recorded('animals/mammals/rodents/rabbit'),
  squirrel: recorded('animals/mammals/rodents/squirrel'),
  koala: recorded('animals/marsupials/koala'),
  cat: recorded('seasonal/halloween/blackcat'),
  bat: times(2, recorded('seasonal/halloween/bat_left')),
  camera: recorded('hobbies/camera_35mm'),
  drumKit: recorded('hobbies/music/percussion/drumkit'),
  cymbal: recorded('hobbies/music/percussion/cymbal_crash'),
  cello: recorded('hobbies/music/string/cello'),
  violin: recorded('hobbies/music/string/violin'),
  bassoon: recorded('hobbies/music/wind/bassoon'),
  washingMachine: recorded('household/Washing-machine'),
  scissors: times(3, recorded('household/arttools/scissors_small_closed')),
  glass: recorded('household/dishes/glass'),
  kettle: recorded('household/kettle'),
  rubberDuck: times(2, recorded('household/rubberduck')),
  toilet: recorded('household/toilet'),
  hammer: times(3, recorded('household/tools/hammer')),
  saw: recorded('household/tools/saw'),
  vacuumCleaner: recorded('household/vacuum_cleaner'),
  thunder: recorded('naturalforces/lightningbolt'),
  fireworks: recorded('seasonal/newyears/fireworks'),
  fireEngine: recorded('vehicles/emergency/firetruck'),
  racingCar: recorded('town/flags/checkeredflag'),
  submarine: recorded('vehicles/ship/cartoon/bathyscape'),

  // Played on the sound font's samples.
  piano: phrase('piano', ["13 51' 75 1'", '1, 3, 5, 1,']),
  guitar: phrase('guitar', "1,5, 13 53 1'", { key: 'G3' }),
  banjo: phrase('banjo', "1351' 6535 1'", { key: 'G3', tempo: 100 }),
  harp: phrase('harp', "1351' 3'5'1''5' 1''", { tempo: 90 }),
  zither: phrase('zither', "1235 61'65 6", { key: 'D4', tempo: 90 }),
  xylophone: phrase('xylophone', "12 34 53 1'", { key: 'C5' }),
  accordion: phrase('accordion', ['34 5 65 3', '12 3 43 1']),
  harmonica: phrase('harmonica', '35 65 32 1', { key: 'C5' }),
  trumpet: phrase('trumpet', "111 3 53 1'"),
  horn: phrase('horn', '5,1 3 13 5', { key: 'F3' }),
  saxophone: phrase('saxophone', '13 56 -5 3', { key: 'Eb4' }),
  flute: phrase('flute', "35 61' 65 3", { key: 'D5' }),
  bell: phrase('bells', '1 - 1 -', { key: 'G4' }),
  doorbell: phrase('vibraphone', '3 1 -', { key: 'F5', tempo: 110 }),
  drum: drum('lowTom', { rhythm: 'x.x.xxx', ring: 0.8 }),
  conga: drum('conga', { rhythm: 'x.xx.xx.x', tempo: 160, ring: 0.5 }),
  maracas: drum('maracas', { rhythm: 'x.xxx.xxx.x', tempo: 200, ring: 0.4 }),
  tambourine: drum('tambourine', { rhythm: 'x.xxx.x', tempo: 150, ring: 0.6 }),
  whistle: drum('whistle', { rhythm: 'x..x', ring: 0.7 }),
  waves: programNote(122, 60, 3),
  telephone: programNote(124, 60, 2),
  helicopter: programNote(125, 60, 3),
  applause: programNote(126, 60, 2.5),

  // Synthesised.
  car: synth(repeated(2, 0.36, reed(0.26, 415, held), reed(0.26, 523, held))),
  bus: synth(repeated(2, 0.6, reed(0.48, 233, held), reed(0.48, 294, held))),
  ship: synth(reed(1.9, 110, { ...held, attack: 0.15 }), reed(1.9, 165, { ...held, attack: 0.2 })),
  bicycle: synth(repeated(2, 0.55, ...repeated(4, 0.055, bell(0.45, 2100)))),
  policeCar: synth(reed(2.2, [650, 1350, 650, 1350, 650, 1350, 650], held)),
  ambulance: synth(repeated(3, 0.84, reed(0.44, 880, held), reed(0.44, 700, { ...held, at: 0.42 }))),
  train: synth(
    [440, 554, 659].map((hertz) => tone(0.9, [hertz * 0.95, hertz, hertz], { ...held, gain: 0.35 })),
    repeated(5, 0.36, hiss(0.17, 1100, { at: 0.9 }), hiss(0.14, 1900, { at: 1.08, gain: 0.5 })),
  ),
  plane: synth(
    hiss(2.6, [500, 1100, 350], { attack: 1, decay: 0.6 }),
    hiss(2.6, [3400, 3200, 1900], { attack: 1, decay: 1, noise: 0.05, gain: 0.4 }),
  ),
  clock: synth(repeated(3, 0.8, wood(0.07, 1300, { decay: 7 }), wood(0.08, 950, { at: 0.4, decay: 7 }))),
  alarmClock: synth(repeated(2, 1, ...repeated(13, 0.05, bell(0.15, 1750)))),
  wind: synth(hiss(2.6, [350, 800, 500, 950, 400], { attack: 0.6, decay: 0.3, noise: 0.12 })),
  rain: synth(
    hiss(2.4, 3600, { attack: 0.4, decay: 0 }),
    repeated(7, 0.31, tone(0.04, [900, 1600], { gain: 0.4 })),
  ),
  snake: synth(repeated(2, 0.85, hiss(0.7, [4800, 5600], { attack: 0.15, decay: 0.5, noise: 0.4 }))),
};

export const callNames = Object.keys(CALLS);

/** The sound of an animal or a thing, at most about three seconds long. */
export function call(name) {
  return lookUp(CALLS, name, 'call');
}
