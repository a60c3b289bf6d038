// Where each silhouette family plays: its scenery, and what the silhouettes and the gallery's pictures rest on.
// Those stands lie where the games put the pictures, whose places are given here in percent of the view, as the
// games give them.
import {
  canvas,
  circle,
  darken,
  ellipse,
  fromPercent,
  grassTuft,
  haze,
  lighten,
  line,
  path,
  polar,
  rect,
  times,
  tone,
} from '../../../kit/draw.js';

const places = (xs, y) => xs.map((x) => fromPercent([x, y]));
const FOUR = [13, 38, 63, 88];
const FIVE = [10, 30, 50, 70, 90];

/** The silhouettes' centres on the play screen, and the resting place of the picture that is dragged. */
export const SILHOUETTE_PLACES = places([20, 40, 60, 80], 50);
export const PICTURE_PLACE = fromPercent([50, 13]);

/** The centres of a gallery page's pictures, family by family. */
export const GALLERY_PLACES = {
  411: [...places(FOUR, 60), ...places(FOUR, 30)],
  515: [...places(FOUR, 55), ...places(FOUR, 30)],
  551: [...places(FOUR, 55), ...places([25, 50, 75], 30)],
  552: [...places(FIVE, 55), ...places(FIVE, 30)],
  570: [...places(FOUR, 60), ...places(FOUR, 30)],
};

const WOOD = ['#e8b676', '#c98a4b'];
const WOOD_EDGE = '#8a5a2b';
const CREAM_FACE = ['#fffaf0', '#fbedcc'];

/** A farmyard signboard of planks with a cream face. */
function signboard(width, height) {
  const nail = circle(7, '#6b4a2b');
  const corners = [[8, 8], [width - 8, 8], [8, height - 8], [width - 8, height - 8]]; // prettier-ignore
  return canvas(
    width,
    height,
    rect(width, height, WOOD, { radius: 16, stroke: WOOD_EDGE, strokeWidth: 4 }),
    rect(width - 26, height - 26, CREAM_FACE, { radius: 10, stroke: '#d9b27a', strokeWidth: 2 }).from(13, 13),
    corners.map(([x, y]) => nail.at(x, y)),
  );
}

/** Signboards hung by ropes from a beam that runs under the hint. */
function hungSigns(places, width, height) {
  const beam = 146;
  const rope = (x, top) => line([[x, beam + 8], [x, top + 10]], '#a0703c', 4); // prettier-ignore
  return [
    places.map(([x, y]) => [rope(x - width * 0.3, y - height / 2), rope(x + width * 0.3, y - height / 2)]),
    rect(720, 16, WOOD, { radius: 6, stroke: WOOD_EDGE, strokeWidth: 3 }).from(40, beam),
    places.map(([x, y]) => signboard(width, height).at(x, y)),
  ];
}

/** A round window in a hedge, pale inside. */
function leafyHoop(size) {
  const leaf = ellipse(size * 0.2, size * 0.13, ['#7fd35f', '#3f9f34']);
  const leaves = times(18, (i) => {
    const [x, y] = polar(size / 2, size / 2, size * 0.45, i * 20);
    return leaf.rotate(i * 20 + 90).at(x, y);
  });
  return canvas(
    size,
    size,
    circle(size * 0.94, '#4fae3f').at(size / 2, size / 2),
    leaves,
    circle(size * 0.8, ['#f7fdef', '#ddf2c6']).at(size / 2, size / 2),
  );
}

/** A dinner plate seen from above, with a coloured band. */
function dinnerPlate(size, colour) {
  const { light, main } = tone(colour);
  return canvas(
    size,
    size,
    circle(size, 'navy', { opacity: 0.18 }).at(size / 2, size / 2 + 5),
    circle(size, ['#ffffff', '#eef1f6']).at(size / 2, size / 2),
    circle(size * 0.9, null, { stroke: light, strokeWidth: size * 0.04 }).at(size / 2, size / 2),
    circle(size * 0.72, ['#fbfcff', '#e9edf3'], { stroke: lighten(main, 0.55), strokeWidth: 2 }).at(
      size / 2,
      size / 2,
    ),
  );
}

/** A cubby of a toy shelf, open at the front. */
function cubby(width, height, colour) {
  const back = [lighten(colour, 0.86), lighten(colour, 0.72)];
  return canvas(
    width,
    height,
    rect(width, height, back, { radius: 6 }),
    rect(width, 16, darken(lighten(colour, 0.72), 0.08)).from(0, height - 16),
    haze(width * 0.8, 14, 'navy', 0.18).at(width / 2, height - 14),
  );
}

/** A round speaker face with sound waves on either side, which reach into the gaps between the faces. */
function soundRing(size, colour) {
  const { light, main } = tone(colour);
  const [width, middle] = [size + 48, [size / 2 + 24, size / 2]];
  const wave = (radius, side) => {
    const [x1, y1] = polar(...middle, radius, side - 40);
    const [x2, y2] = polar(...middle, radius, side + 40);
    const arc = `M${x1} ${y1}A${radius} ${radius} 0 0 1 ${x2} ${y2}`;
    return path(arc, null, { stroke: 'white', strokeWidth: 5, opacity: 0.9 });
  };
  return canvas(
    width,
    size,
    circle(size, [light, main], { stroke: 'white', strokeWidth: 5 }).at(...middle),
    circle(size * 0.88, ['#fffdf2', '#fff1c4']).at(...middle),
    [90, 270].map((side) => [wave(size * 0.55, side), wave(size * 0.63, side)]),
  );
}

const HAY = ['#ffe38a', '#e8b94c'];
const PLATE = ['#ffffff', '#e6e9f0'];

/**
 * Each family's setting: its gallery and play scenery, what the silhouettes rest in (`holders`), what a
 * gallery page's pictures rest on (`stands`), and the mat under the picture that the child drags.
 */
export const SETTINGS = {
  // Animal calls: a farmyard, the shadows on signboards hung from a beam.
  411: {
    gallery: { theme: 'farm', time: 'morning' },
    play: { theme: 'farm', time: 'day' },
    holders: (places) => hungSigns(places, 150, 150),
    stands: (places) => places.map(([x, y]) => signboard(170, 134).at(x, y)),
    mat: ellipse(200, 52, HAY, { stroke: '#c99a3c', strokeWidth: 2 }),
  },
  // Animals: the savanna, the shadows in round windows of a hedge.
  515: {
    gallery: { theme: 'savanna', time: 'day' },
    play: { theme: 'savanna', time: 'morning' },
    holders: (places) => places.map(([x, y]) => leafyHoop(156).at(x, y)),
    stands: (places) => places.map(([x, y]) => leafyHoop(118).at(x, y)),
    mat: ellipse(200, 52, ['#c7ec9a', '#8fce5c'], { stroke: '#6fb53f', strokeWidth: 2 }),
  },
  // Food: a kitchen, the shadows on plates across a checked tablecloth.
  551: {
    gallery: { theme: 'kitchen', colour: '#d8f1e2' },
    play: { theme: 'kitchen', colour: '#d8f1e2' },
    holders: (places) => [
      tablecloth(760, 190, 'pink').at(400, 240),
      places.map(([x, y]) => dinnerPlate(154, 'pink').at(x, y)),
    ],
    stands: (places) => [
      tablecloth(788, 284, 'pink').from(6, 122),
      places.map(([x, y]) => ellipse(140, 38, PLATE, { stroke: '#f4a6c4', strokeWidth: 3 }).at(x, y + 46)),
    ],
    mat: ellipse(200, 56, PLATE, { stroke: '#f4a6c4', strokeWidth: 4 }),
  },
  // Clothes and toys: a bedroom, every shadow and every picture in a cubby of a toy shelf.
  552: {
    gallery: { theme: 'room', colour: '#fff0c9' },
    play: { theme: 'room', colour: '#fff0c9' },
    holders: (places) => toyShelf(places, 150, 150),
    stands: (places) => toyShelf(places, 136, 116),
    mat: ellipse(200, 52, ['#e6dcff', '#c8b5f5'], { stroke: '#a78be8', strokeWidth: 2 }),
  },
  // Sounds of things: a stage, the shadows in speaker rings, the pictures in spotlights.
  570: {
    gallery: { theme: 'stage' },
    play: { theme: 'stage' },
    holders: (places) => places.map(([x, y]) => soundRing(134, 'blue').at(x, y)),
    stands: (places) => places.map(([x, y]) => soundRing(122, 'blue').at(x, y)),
    mat: haze(220, 60, '#fff3b0', 0.9),
  },
};

/** A checked cloth with a hem. */
function tablecloth(width, height, colour) {
  const { light } = tone(colour);
  const square = 38;
  const stripes = (across) =>
    times(Math.ceil((across ? width : height) / square / 2) + 1, (i) =>
      across
        ? rect(square, height, light, { opacity: 0.45 }).from(i * 2 * square, 0)
        : rect(width, square, light, { opacity: 0.45 }).from(0, i * 2 * square),
    );
  return canvas(
    width,
    height,
    rect(width, height - 6, 'navy', { radius: 18, opacity: 0.2 }).from(0, 6),
    canvas(width, height, rect(width, height, 'white'), stripes(true), stripes(false)).rounded(18),
    rect(width, height, null, { radius: 18, stroke: 'white', strokeWidth: 5 }),
  );
}

/** A wooden shelf with an open cubby round each place; the places lie in rows. */
function toyShelf(places, cubbyWidth, cubbyHeight) {
  const xs = places.map(([x]) => x);
  const ys = [...new Set(places.map(([, y]) => y))];
  const edge = 12;
  const left = Math.min(...xs) - cubbyWidth / 2 - edge;
  const right = Math.max(...xs) + cubbyWidth / 2 + edge;
  const top = Math.min(...ys) - cubbyHeight / 2 - edge;
  const bottom = Math.max(...ys) + cubbyHeight / 2 + edge;
  const [width, height] = [right - left, bottom - top];
  return [
    rect(width, height + 8, 'navy', { radius: 14, opacity: 0.22 }).from(left, top + 4),
    rect(width, height, WOOD, { radius: 14, stroke: WOOD_EDGE, strokeWidth: 4 }).from(left, top),
    places.map(([x, y]) => cubby(cubbyWidth - 8, cubbyHeight - 4, 'purple').at(x, y)),
  ];
}
