// The picture of what a character means: from the word table, or from here where that has none.
import { canvas, grassTuft, icon, line, polygon, range, several } from '../../../kit/draw.js';
import { word } from '../../../words/index.js';

/** Four plots of seedlings between earth banks, as the character 田 shows them. */
function paddyField() {
  const bank = '#c8925a';
  const corners = [[50, 30], [250, 30], [290, 200], [10, 200]]; // prettier-ignore
  const seedlings = [66, 100, 150, 186].flatMap((y) =>
    [-3, -2, -1, 1, 2, 3].map((step) => grassTuft(15 + y / 14).on(150 + step * (23 + y / 15), y)),
  );
  return canvas(
    300,
    210,
    polygon(corners, ['#b5e6e0', '#a5dd7c'], { stroke: bank, strokeWidth: 14 }),
    line('M150 30V200M31 110H269', bank, 12),
    seedlings,
  ).trim();
}

function fruit() {
  const fruits = ['grapes', 'banana', 'apple', 'orange'].map((id) => word(id).picture(120));
  const places = [[85, 65], [180, 70], [75, 150], [180, 155]]; // prettier-ignore
  return canvas(
    260,
    220,
    range(0, 3).map((i) => fruits[i].at(...places[i])),
  ).trim();
}

const OWN_PICTURES = {
  walker: () => icon('person-walking'),
  wind: () => icon('wind-face'),
  'rice-plant': () => icon('sheaf-of-rice'),
  'paddy-field': paddyField,
  fruit,
};

export function meaningOf({ picture, count }, width, height) {
  const drawing = OWN_PICTURES[picture]?.() ?? word(picture).picture();
  return several(drawing, count, width, height);
}
