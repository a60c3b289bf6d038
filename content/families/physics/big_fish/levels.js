// The twelve seas, of 50 x 25 cells with row 0 at the top. Each is a target score, the hero's cell and
// shoals of fish of the kinds 1 to 6. The hero can eat kind 2 from 10 points, kind 3 from 40, kind 4
// from 90 and kind 5 from 190; kind 6, the shark, never.
import { times } from '../../../kit/lists.js';

export const SIZE = { columns: 50, rows: 25 };

/** For a fish of each kind, from kind 1. */
export const POINTS = [1, 3, 5, 10, 20];

const ring = (kind, count, [column, row], radius) =>
  times(count, (i) => {
    const angle = (2 * Math.PI * i) / count;
    const across = 1.5 * radius * Math.cos(angle);
    return { kind, column: Math.round(column + across), row: Math.round(row + radius * Math.sin(angle)) };
  });

const file = (kind, count, from, to) =>
  times(count, (i) => {
    const [column, row] = [0, 1].map((axis) => from[axis] + ((to[axis] - from[axis]) * i) / (count - 1));
    return { kind, column: Math.round(column), row: Math.round(row) };
  });

const lone = (kind, ...cells) => cells.map(([column, row]) => ({ kind, column, row }));

export const levels = [
  // A nursery: nothing here is bigger than the hero.
  {
    target: 12,
    hero: [25, 14],
    shoals: [
      ring(1, 14, [25, 14], 4),
      ring(1, 22, [25, 14], 8),
      file(1, 6, [4, 6], [4, 21]),
      file(1, 6, [45, 6], [45, 21]),
    ],
  },
  // Grow once, then eat the puffers at the edges.
  {
    target: 25,
    hero: [25, 17],
    shoals: [
      ring(1, 16, [25, 17], 4),
      file(1, 14, [12, 10], [38, 10]),
      file(1, 14, [5, 23], [44, 23]),
      file(2, 5, [3, 5], [3, 20]),
      file(2, 5, [46, 5], [46, 20]),
    ],
  },
  // From the shallows on the left to the first angelfish on the right.
  {
    target: 45,
    hero: [11, 14],
    shoals: [
      ring(1, 16, [11, 14], 4),
      ring(1, 20, [14, 14], 7),
      file(1, 8, [28, 5], [28, 22]),
      ring(2, 10, [36, 14], 3),
      ring(2, 8, [36, 14], 7),
      lone(3, [47, 6], [47, 21]),
    ],
  },
  // Layers: the deeper, the bigger.
  {
    target: 70,
    hero: [25, 8],
    shoals: [
      file(1, 18, [8, 5], [42, 5]),
      file(1, 18, [8, 11], [42, 11]),
      ring(1, 8, [25, 8], 2),
      file(2, 18, [3, 17], [46, 17]),
      file(3, 9, [4, 22], [45, 22]),
    ],
  },
  // From right to left, where the first big purple fish wait.
  {
    target: 100,
    hero: [39, 15],
    shoals: [
      ring(1, 16, [39, 15], 3),
      ring(1, 24, [37, 14], 7),
      file(2, 10, [24, 4], [24, 23]),
      file(2, 10, [20, 4], [20, 23]),
      ring(3, 14, [11, 14], 4),
      lone(4, [2, 5], [2, 22]),
    ],
  },
  // Rings within rings.
  {
    target: 135,
    hero: [25, 14],
    shoals: [
      ring(1, 14, [25, 14], 2),
      ring(1, 26, [25, 14], 5),
      ring(2, 20, [25, 14], 9),
      file(3, 7, [7, 4], [7, 23]),
      file(3, 7, [42, 4], [42, 23]),
      file(4, 3, [2, 6], [2, 21]),
      file(4, 3, [47, 6], [47, 21]),
    ],
  },
  // Up from the sea bed; the first shark cruises far above.
  {
    target: 160,
    hero: [12, 20],
    shoals: [
      ring(1, 16, [12, 20], 3),
      file(1, 14, [2, 15], [28, 15]),
      file(1, 12, [19, 22], [41, 22]),
      file(2, 20, [3, 11], [41, 11]),
      file(3, 14, [4, 7], [43, 7]),
      ring(4, 8, [41, 17], 3),
      lone(6, [44, 4]),
    ],
  },
  // Slanting currents, with groupers in the far corner.
  {
    target: 200,
    hero: [38, 8],
    shoals: [
      ring(1, 16, [38, 8], 3),
      file(1, 14, [27, 4], [45, 17]),
      file(1, 12, [47, 4], [47, 15]),
      file(2, 20, [18, 4], [40, 23]),
      file(3, 16, [11, 4], [33, 23]),
      file(4, 11, [4, 6], [24, 23]),
      lone(5, [3, 17], [9, 22]),
      lone(6, [3, 22]),
    ],
  },
  // Four reefs, each with its own kind.
  {
    target: 250,
    hero: [25, 14],
    shoals: [
      ring(1, 14, [25, 14], 2),
      ring(1, 28, [25, 14], 6),
      ring(2, 11, [8, 8], 3),
      ring(2, 11, [41, 20], 3),
      ring(3, 16, [41, 8], 4),
      ring(4, 13, [8, 19], 4),
      lone(5, [18, 4], [32, 4], [20, 23], [30, 23]),
      lone(6, [8, 19]),
    ],
  },
  // A long swim east through ever bigger fish.
  {
    target: 300,
    hero: [11, 14],
    shoals: [
      ring(1, 16, [11, 14], 3),
      ring(1, 26, [11, 14], 6),
      file(2, 11, [22, 4], [22, 23]),
      file(2, 11, [25, 4], [25, 23]),
      file(3, 16, [30, 4], [30, 23]),
      file(4, 14, [36, 4], [36, 23]),
      file(5, 6, [42, 5], [42, 22]),
      lone(6, [46, 8], [46, 19]),
    ],
  },
  // A valley between two slopes of big fish.
  {
    target: 340,
    hero: [25, 8],
    shoals: [
      ring(1, 16, [25, 8], 3),
      file(1, 14, [12, 4], [38, 4]),
      file(1, 12, [19, 13], [30, 13]),
      file(2, 11, [8, 5], [23, 20]),
      file(2, 11, [42, 5], [27, 20]),
      file(3, 8, [5, 8], [19, 22]),
      file(3, 8, [45, 8], [31, 22]),
      file(4, 7, [3, 12], [14, 23]),
      file(4, 7, [46, 12], [36, 23]),
      lone(5, [2, 17], [5, 20], [8, 23], [47, 17], [44, 20], [41, 23], [25, 23]),
      lone(6, [1, 22], [46, 22]),
    ],
  },
  // The open ocean, with a shark on three sides.
  {
    target: 390,
    hero: [25, 19],
    shoals: [
      ring(1, 16, [25, 19], 2),
      ring(1, 28, [25, 18], 5),
      ring(2, 12, [11, 18], 2),
      ring(2, 12, [39, 18], 2),
      file(3, 18, [6, 10], [44, 10]),
      file(4, 15, [4, 7], [46, 7]),
      file(5, 10, [5, 4], [45, 4]),
      lone(6, [1, 13], [46, 13], [23, 5]),
    ],
  },
];
