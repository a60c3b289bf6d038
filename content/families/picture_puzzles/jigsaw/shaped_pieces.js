// Cuts a rounded board into interlocking pieces. Each piece is the part that lies nearest to its core.
import { polar, times } from '../../../kit/draw.js';

const OUTLINE_CORNERS = 96;
const KNOB_RADIUS = 10;
const KNOB_NECK = 12;
const SHORTEST_SEAM_WITH_A_KNOB = 36;

const between = (a, b, t) => [0, 1].map((axis) => a[axis] + (b[axis] - a[axis]) * t);
const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

/** A `squareness` of 2 is an oval; more fills out the corners. */
export function boardOutline({ centre: [x, y], size: [width, height], squareness }) {
  const swell = (value) => Math.sign(value) * Math.abs(value) ** (2 / squareness);
  return times(OUTLINE_CORNERS, (i) => {
    const [across, down] = polar(0, 0, 1, (360 * i) / OUTLINE_CORNERS).map(swell);
    return [x + (across * width) / 2, y + (down * height) / 2];
  });
}

/** SVG path commands for each core's piece. */
export function cutPieces(outline, cores) {
  return cores.map((_, piece) => {
    let corners = outline.map((point) => ({ point }));
    for (const other of cores.keys()) {
      if (other !== piece) corners = cutAway(corners, cores, piece, other);
    }
    const edges = corners.map((corner, i) => edgeTo(corners[(i + 1) % corners.length].point, corner, piece));
    return `M${corners[0].point}${edges.join('')}Z`;
  });
}

/** Removes what is nearer to the other core. A corner's `neighbour` is the piece beyond the edge that it begins. */
function cutAway(corners, cores, piece, other) {
  const lead = ({ point }) => distance(point, cores[other]) ** 2 - distance(point, cores[piece]) ** 2;
  return corners.flatMap((corner, i) => {
    const next = corners[(i + 1) % corners.length];
    const [stays, nextStays] = [lead(corner) >= 0, lead(next) >= 0];
    if (stays === nextStays) return stays ? [corner] : [];
    const point = between(corner.point, next.point, lead(corner) / (lead(corner) - lead(next)));
    return stays ? [corner, { point, neighbour: other }] : [{ point, neighbour: corner.neighbour }];
  });
}

/** Of the two pieces along a seam, one gets the knob and the other its socket. */
function edgeTo(end, { point, neighbour }, piece) {
  const length = distance(point, end);
  if (neighbour === undefined || length < SHORTEST_SEAM_WITH_A_KNOB) return `L${end}`;
  const [from, to] = [-1, 1].map((side) => between(point, end, 0.5 + (side * KNOB_NECK) / 2 / length));
  const hasKnob = piece < neighbour === ((piece + neighbour) % 2 === 1);
  return `L${from}A${KNOB_RADIUS} ${KNOB_RADIUS} 0 1 ${Number(hasKnob)} ${to}L${end}`;
}
