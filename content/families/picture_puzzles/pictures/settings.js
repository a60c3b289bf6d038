// What suits each theme of scenery: the small things that may fill a bare patch of its `air` or its `ground`.
// Where the main figure `floats`, it has no shadow and keeps to the middle.

const SUMMER_AIR =
  'butterfly balloon:red bee kite airship:purple monarch-butterfly balloon:yellow bird airship:orange';
const FLOWERS = 'tulip sunflower ladybug mushroom snail flower:purple';
const PARTY = 'balloon:red balloon:blue star:yellow balloon:green heart:pink balloon:purple balloon:orange';
const STARS = 'star:yellow star:pink comet star:teal star:orange star:purple';

const summer = { air: SUMMER_AIR, ground: FLOWERS };
const woods = {
  air: 'butterfly bird bee maple-leaf monarch-butterfly dragonfly',
  ground: 'mushroom chestnut snail ladybug brown-mushroom',
};
const open = 'airship:red dove kite airship:teal small-airplane airship:purple parachute airship:yellow';
const playroom = { air: PARTY, ground: 'blocks yarn spinning-top soccer-ball crayon' };

export const SETTINGS = {
  meadow: summer,
  garden: summer,
  park: summer,
  farm: summer,
  farmyard: { air: SUMMER_AIR, ground: 'tulip sunflower ladybug snail egg mushroom' },
  paddy: { air: 'dragonfly butterfly bird bee dove kite', ground: 'lotus snail ladybug frog duck' },
  mountains: summer,
  forest: woods,
  autumn: woods,
  pond: { air: `dragonfly ${SUMMER_AIR}`, ground: 'lotus duck fish frog turtle', horizon: 0.52 },
  snow: { air: `snowflake ${open}`, ground: 'wrapped-gift sled gloves scarf ice-skate' },
  savanna: { air: `eagle parrot ${open}`, ground: 'rock herb lizard hibiscus seedling' },
  desert: { air: `eagle ${open}`, ground: 'cactus lizard amphora gem-stone rock' },
  beach: { air: open, ground: 'starfish spiral-shell crab bucket coconut', horizon: 0.52 },
  town: {
    air: `helicopter balloon:red balloon:green ${open}`,
    ground: 'kick-scooter skateboard cat dog bicycle',
  },
  sky: { air: SUMMER_AIR, ground: 'bird star:yellow dove heart:pink kite', floats: true },
  sea: {
    air: 'tropical-fish blowfish shrimp squid turtle octopus seal orca lobster shark',
    ground: 'starfish spiral-shell crab oyster coral',
    floats: true,
  },
  space: {
    air: `planet:green ringed:pink satellite meteor planet:red ${STARS}`,
    ground: 'gem-stone rock triangular-flag alien-monster',
    floats: true,
  },
  candy: { air: `candy doughnut ${PARTY}`, ground: 'cookie strawberry cherries cupcake candy' },
  room: playroom,
  classroom: playroom,
  kitchen: { air: PARTY, ground: 'strawberry cookie cherries lemon grapes' },
  stage: {
    air: `note:yellow note:pink note:teal ${STARS}`,
    ground: 'rose maracas tambourine top-hat bouquet',
  },
};

/** Takes the place of a setting's own air after dark. */
export const NIGHT_AIR = `${STARS} red-paper-lantern bat ringed:blue`;
