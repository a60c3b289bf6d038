// The heroes who walk on two legs: one jointed body, seen from the side and facing right, on a
// canvas of 100 x 130 with the ground along its bottom edge.
import { canvas, circle, ellipse, line, path, polar, rect, times, tone } from '../kit/draw.js';

export const INK = '#4a2c17';
export const PEN = { stroke: INK, strokeWidth: 2.5 };
const HIP = [48, 99];
const SHOULDER = [48, 80];

/** A limb is two angles, of its upper and its lower half, in degrees forward from hanging down. */
export const JUMPING = { arms: [[-70, -40], [115, 150]], legs: [[70, -10], [-25, -70]], lean: 4 }; // prettier-ignore
export const HURT = { arms: [[-110, -140], [100, 130]], legs: [[55, 40], [25, 0]], lean: -10, hurt: true }; // prettier-ignore

/** The poses of one stride; `vigour` is about 0.7 for a walk and 1 for a run. */
export function stride(count, vigour) {
  return times(count, (i) => {
    const phases = [0, Math.PI].map((half) => half + (2 * Math.PI * (i + 0.5)) / count);
    const swing = (phase) => 50 * vigour * Math.sin(phase);
    const kneeBend = (phase) => 65 * vigour * Math.max(0, Math.cos(phase + 0.5));
    return {
      legs: phases.map((phase) => [swing(phase), swing(phase) - kneeBend(phase)]),
      arms: phases.map((phase) => [-swing(phase), 65 * vigour - swing(phase)]),
      lean: 6 * vigour,
      dip: 4 * vigour * Math.abs(Math.sin(phases[0])),
    };
  });
}

function limb(root, [upper, lower], length, [upperColour, lowerColour]) {
  const joint = polar(...root, length, 180 - upper);
  const end = polar(...joint, length, 180 - lower);
  const layers = [
    line([root, joint, end], INK, 13),
    line([joint, end], lowerColour, 8),
    line([root, joint], upperColour, 8.5),
  ];
  return { layers, end };
}

function leg(angles, { trousers, skin, shoes }) {
  const { layers, end } = limb(HIP, angles, 12, [trousers, skin]);
  const shoe = rect(21, 12, shoes, { radius: 6, ...PEN }).at(end[0] + 3, end[1]);
  return [layers, shoe.turned(-angles[1] * 0.6, ...end)];
}

function arm(angles, { shirt, skin }) {
  const { layers, end } = limb(SHOULDER, angles, 10, [shirt, skin]);
  return [layers, circle(13, skin, PEN).at(...end)];
}

function eye(x, y, hurt) {
  if (hurt) return line(`M${x - 4} ${y - 5}l8 5l-8 5`, INK, 3);
  return [ellipse(8, 12, INK).at(x, y), circle(3.6, 'white').at(x + 1, y - 2.5)];
}

function face(hurt, y = 47) {
  return [
    eye(56, y, hurt),
    eye(73, y - 1, hurt),
    ellipse(11, 7, '#ff8f8f', { opacity: 0.7 }).at(47, y + 11),
    hurt ? ellipse(8, 8, '#a5322b').at(66, y + 16) : path(`M59 ${y + 12}q7 11 13 -1z`, '#c9403a'),
  ];
}

export const FOX = {
  skin: '#ff9a33',
  shirt: '#2e9be8',
  trousers: '#1d66ad',
  shoes: '#8a5226',
  tail: [
    path('M42 100C22 110 2 96 5 68C20 70 24 88 42 88Z', '#ff9a33', PEN),
    path('M6.5 70C14 72 18 77 21 80L13 81L10 89C7 84 6 77 6.5 70Z', 'white'),
  ],
  head: (hurt) => [
    path('M56 22L74 3L81 32Z', '#e87d17', PEN),
    path('M24 36L27 3L52 20Z', '#ff9a33', PEN),
    path('M30 28L31 12L43 21Z', '#ffe2c4'),
    path('M17 55Q22 17 54 17Q80 17 84 47L93 54Q86 75 54 75Q30 75 17 55Z', ['#ffb257', '#ff8c21'], PEN),
    path('M21 56Q42 46 58 56Q72 56 82 50L90 55Q84 73.5 54 73.5Q33 73.5 21 56Z', '#fff7ea'),
    face(hurt, 45),
    ellipse(10, 8, INK).at(90, 52),
    line('M36 75Q50 81 63 76', 'red', 7),
  ],
};

export const RABBIT = {
  skin: '#fffaf2',
  shirt: '#f4533f',
  trousers: '#2c3a78',
  shoes: '#ffbe26',
  tail: circle(19, 'white', PEN).at(30, 97),
  head: (hurt) => [
    path('M52 32C34 22 28 6 36 3C48 1 62 16 64 30Z', '#f1e6da', PEN),
    path('M38 42C16 38 2 22 8 15C18 8 44 20 50 32Z', '#fffaf2', PEN),
    path('M36 34C24 31 14 24 15 20C22 19 34 26 39 31Z', '#ffb3cb'),
    ellipse(62, 52, ['#ffffff', '#fff1e0'], PEN).at(56, 52),
    line('M30 42Q54 30 80 37', 'blue', 6),
    face(hurt, 51),
    ellipse(7, 5, 'pink').at(68, 59),
  ],
};

export const BOY = {
  skin: '#ffd9b0',
  shirt: '#ffbe26',
  trousers: '#2e7fd6',
  shoes: '#f4533f',
  tail: rect(18, 26, [tone('green').light, 'green'], { radius: 7, ...PEN }).at(31, 86),
  head: (hurt) => [
    ellipse(64, 60, '#ffd9b0', PEN).at(53, 45),
    path('M22 36H62Q54 42 44 39Q42 48 36 50L30 62Q19 52 22 36Z', INK),
    ellipse(12, 14, '#ffd0a0', PEN).at(34, 53),
    path('M21 37Q20 5 52 5Q78 5 82 28L94 30Q98 36 90 36Q60 30 21 37Z', [tone('red').light, 'red'], PEN),
    circle(12, 'white').at(64, 19),
    face(hurt, 47),
  ],
};

export function figure(hero, { arms, legs, lean, dip = 0, hurt = false }) {
  const trunk = rect(29, 33, hero.shirt, { radius: 12, ...PEN }).at(48, 87);
  const upperBody = [hero.tail, arm(arms[1], hero), trunk, hero.head(hurt), arm(arms[0], hero)];
  const leaning = canvas(100, 130, upperBody)
    .from(0, 0)
    .turned(lean, ...HIP);
  const whole = canvas(100, 130, leg(legs[1], hero), leg(legs[0], hero), leaning);
  return canvas(100, 130, whole.scale(0.97).on(48, 130 + dip));
}
