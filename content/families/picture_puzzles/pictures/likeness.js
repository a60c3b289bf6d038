// The games judge a piece by its number, so two cells that look alike would make a right-looking picture fail.
import jpeg from 'jpeg-js';
import { times } from '../../../kit/draw.js';
import { encodePicture } from '../../../kit/draw/raster.js';

// Cells are square, and are compared at this many spots a side.
const SPOTS = 16;
// How far apart two colours must be, summed over red, green and blue, for a child to see it at once.
const PLAIN_DIFFERENCE = 70;
const LEAST_SHARE_OF_DIFFERENT_SPOTS = 0.14;

const distance = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);

/** A drawing's pixels as they come back from its file: { height, at(x, y) }. */
export function filePixels(drawing, extension) {
  if (extension !== '.jpg') return drawing.pixels();
  const { width, height, data } = jpeg.decode(encodePicture(drawing.toSvg(), extension));
  const start = (x, y) => (Math.floor(y) * width + Math.floor(x)) * 4;
  return { width, height, at: (x, y) => [...data.subarray(start(x, y), start(x, y) + 4)] };
}

function cellsOf(pixels, { columns, rows }) {
  const step = pixels.height / (rows * SPOTS);
  return times(columns * rows, (i) => {
    const [column, row] = [i % columns, Math.floor(i / columns)];
    const spotAt = (spot) => {
      const [x, y] = [column * SPOTS + (spot % SPOTS), row * SPOTS + Math.floor(spot / SPOTS)];
      return pixels.at((x + 0.5) * step, (y + 0.5) * step);
    };
    return { column, row, spots: times(SPOTS * SPOTS, spotAt) };
  });
}

function lookAlike(a, b) {
  const different = a.spots.filter((spot, i) => distance(spot, b.spots[i]) > PLAIN_DIFFERENCE);
  return different.length < LEAST_SHARE_OF_DIFFERENT_SPOTS * a.spots.length;
}

function detailOf({ spots }) {
  return spots.slice(1).reduce((sum, spot, i) => sum + distance(spot, spots[i]), 0);
}

/** The { column, row } of the barest cell that looks like another, or undefined if all differ. */
export function barestTwin(pixels, cut) {
  const cells = cellsOf(pixels, cut);
  const twins = cells.filter((cell) => cells.some((other) => other !== cell && lookAlike(cell, other)));
  return twins.sort((a, b) => detailOf(a) - detailOf(b))[0];
}
