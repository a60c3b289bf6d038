// What every puzzle picture shows; compose.js says how a row is read. Each group is one page of its gallery.
// Each family has a farm of its own: the framed jigsaws the farm of fields, the card jigsaws the farmyard, the
// tiles the rice terraces.

export const FRAMED_JIGSAWS = [
  // On the farm
  ['farm', 'cow', 'sheep chick sunflower', 'bird butterfly'],
  ['farm morning', 'rooster', 'hen chick hatching-chick', 'bee dove'],
  ['farm', 'pig', 'duck apple carrot', 'butterfly kite'],
  ['meadow', 'horse', 'rabbit tulip carrot', 'bird monarch-butterfly'],
  ['farm sunset', 'tractor', 'dog pumpkin ear-of-corn', 'dove bird'],
  ['mountains', 'sheep', 'goat blossom mushroom', 'kite bee'],
  ['garden', 'dog', 'cat bone soccer-ball', 'butterfly balloon:red'],
  ['garden morning', 'rabbit', 'basket carrot strawberry', 'bee monarch-butterfly'],

  // In the wild
  ['savanna', 'lion', 'zebra hibiscus rock', 'parrot butterfly'],
  ['savanna day', 'elephant', 'monkey banana watermelon', 'parrot airship:red'],
  ['savanna sunset', 'giraffe', 'flamingo turtle herb', 'eagle butterfly'],
  ['forest', 'panda', 'bamboo mushroom snail', 'bird butterfly'],
  ['forest morning', 'tiger', 'peacock hibiscus mushroom', 'parrot monarch-butterfly'],
  ['desert', 'camel', 'cactus lizard amphora', 'eagle airship:teal'],
  ['savanna', 'zebra', 'rhinoceros herb snail', 'airship:purple bird'],
  ['desert sunset', 'kangaroo', 'koala cactus rock', 'parrot boomerang'],

  // Under the sea
  ['sea', 'dolphin', 'coral starfish spiral-shell', 'tropical-fish jellyfish'],
  ['sea', 'octopus', 'treasure-chest crab oyster', 'fish blowfish'],
  ['sea', 'turtle', 'coral spiral-shell starfish', 'jellyfish tropical-fish'],
  ['sea', 'orca', 'anchor lobster starfish', 'squid shrimp'],
  ['sea', 'tropical-fish', 'crab oyster coral', 'blowfish turtle'],
  ['sea', 'mermaid', 'oyster starfish gem-stone', 'dolphin tropical-fish'],
  ['sea', 'submarine', 'amphora crab spiral-shell', 'octopus jellyfish'],
  ['sea', 'blowfish', 'lobster coral starfish', 'shrimp fish'],

  // On the road
  ['town', 'fire-engine', 'dog fire-extinguisher cat', 'helicopter bird'],
  ['town morning', 'bus', 'backpack dog cat', 'balloon:red dove'],
  ['town night', 'police-car', 'motor-scooter cat skateboard', 'helicopter star:yellow'],
  ['town sunset', 'taxi', 'bicycle luggage poodle', 'airplane balloon:yellow'],
  ['mountains morning', 'locomotive', 'deer tulip mushroom', 'airship:red eagle'],
  ['desert day', 'racing-car', 'chequered-flag trophy cactus', 'helicopter airship:purple'],
  ['pond', 'sailboat', 'swan lotus fish', 'dove kite'],
  ['sky', 'small-airplane', 'dove bird star:yellow', 'parachute airship:orange'],

  // In the woods
  ['autumn', 'fox', 'hedgehog mushroom maple-leaf', 'bird fallen-leaf'],
  ['forest', 'bear', 'honey-pot strawberry mushroom', 'bee butterfly'],
  ['autumn morning', 'squirrel', 'wood chestnut mushroom', 'maple-leaf bird'],
  ['forest morning', 'deer', 'rabbit tulip snail', 'butterfly dove'],
  ['meadow night', 'owl', 'tent mushroom hedgehog', 'bat star:yellow'],
  ['autumn sunset', 'hedgehog', 'basket apple pear', 'maple-leaf monarch-butterfly'],
  ['forest', 'monkey', 'pineapple banana coconut', 'parrot butterfly'],
  ['mountains sunset', 'raccoon', 'tent watermelon mushroom', 'dragonfly bird'],

  // By the water
  ['pond', 'duck', 'frog lotus chick', 'dragonfly butterfly'],
  ['pond sunset', 'swan', 'duck lotus fish', 'dove dragonfly'],
  ['pond morning', 'frog', 'turtle lotus fish', 'dragonfly bee'],
  ['pond', 'flamingo', 'duck lotus frog', 'parrot monarch-butterfly'],
  ['beach', 'crab', 'umbrella-on-ground starfish bucket', 'kite dove'],
  ['beach sunset', 'seal', 'ring-buoy spiral-shell volleyball', 'dove airship:teal'],
  ['beach night', 'lighthouse', 'turtle crab starfish', 'star:yellow comet'],
  ['pond morning', 'hippopotamus', 'crocodile lotus duck', 'bird dragonfly'],

  // In the snow
  ['snow', 'snowman-without-snow', 'rabbit sled carrot', 'snowflake bird'],
  ['snow morning', 'penguin', 'seal fish ice', 'snowflake airship:red'],
  ['snow sunset', 'polar-bear', 'penguin fish ice', 'snowflake dove'],
  ['snow night', 'christmas-tree', 'deer wrapped-gift bell', 'star:yellow snowflake'],
  ['snow', 'skier', 'snowman-without-snow triangular-flag squirrel', 'helicopter snowflake'],
  ['snow morning', 'mammoth', 'fox rock rabbit', 'eagle snowflake'],
  ['snow night', 'wolf', 'evergreen-tree owl rabbit', 'comet snowflake'],
  ['snow', 'snowboarder', 'dog trophy sled', 'airship:orange bird'],

  // Far, far away
  ['space', 'rocket', 'robot gem-stone triangular-flag', 'globe-showing-asia-australia star:yellow'],
  ['space', 'flying-saucer', 'alien-monster gem-stone rock', 'ringed:pink comet'],
  ['meadow sunset', 'castle', 'horse crown rose', 'dragon dove'],
  ['sky sunset', 'dragon', 'red-paper-lantern star:yellow heart:red', 'firecracker kite'],
  ['garden night', 'fairy', 'mushroom rose snail', 'butterfly star:pink'],
  ['savanna sunset', 't-rex', 'volcano egg herb', 'meteor dragonfly'],
  ['mountains', 'sauropod', 'palm-tree egg herb', 'dragonfly rainbow'],
  ['desert night', 'genie', 'treasure-chest amphora gem-stone', 'star:teal comet'],

  // Time to play
  ['room', 'teddy-bear', 'blocks spinning-top drum', 'balloon:red star:yellow'],
  ['park', 'carousel-horse', 'teddy-bear popcorn tulip', 'balloon:yellow balloon:pink'],
  ['stage', 'saxophone', 'violin trumpet rose', 'note:yellow note:pink'],
  ['room', 'cat', 'yarn mouse glass-of-milk', 'heart:pink butterfly'],
  ['classroom', 'robot', 'backpack books crayon', 'star:orange rocket'],
  ['meadow night', 'circus-tent', 'elephant popcorn drum', 'balloon:red star:yellow'],
  ['stage', 'ballet-dancer', 'swan bouquet ballet-shoes', 'note:teal star:pink'],
  ['garden', 'playground-slide', 'dog soccer-ball pinwheel', 'kite bird'],

  // Good things to eat
  ['kitchen', 'birthday-cake', 'wrapped-gift cupcake strawberry', 'balloon:red balloon:blue'],
  ['candy', 'soft-ice-cream', 'shaved-ice cherries cookie', 'candy heart:pink'],
  ['beach morning', 'watermelon', 'pineapple coconut mango', 'parrot kite'],
  ['candy sunset', 'cupcake', 'doughnut strawberry candy', 'star:yellow balloon:purple'],
  ['kitchen', 'steaming-bowl', 'teapot dumpling egg', 'red-paper-lantern heart:red'],
  ['autumn', 'pumpkin', 'mouse grapes ear-of-corn', 'maple-leaf bird'],
  ['garden night', 'moon-cake', 'rabbit teapot tangerine', 'red-paper-lantern star:yellow'],
  ['kitchen', 'pancakes', 'honey-pot blueberries strawberry', 'bee heart:orange'],
];

export const CARD_JIGSAWS = [
  // Small friends
  ['meadow', 'chick', 'hen tulip ladybug', 'butterfly bee'],
  ['garden', 'snail', 'sunflower mushroom ladybug', 'butterfly rainbow'],
  ['meadow morning', 'ladybug', 'flower:pink four-leaf-clover ant', 'bee dragonfly'],
  ['kitchen', 'mouse', 'cheese-wedge grapes cookie', 'balloon:yellow heart:red'],
  ['room', 'hamster', 'sunflower peanuts yarn', 'balloon:green star:yellow'],
  ['garden sunset', 'butterfly', 'rose tulip bug', 'bee monarch-butterfly'],
  ['meadow', 'bee', 'honey-pot sunflower blossom', 'butterfly rainbow'],
  ['forest morning', 'bug', 'apple mushroom strawberry', 'butterfly bird'],

  // Feathers
  ['garden', 'peacock', 'fountain rose tulip', 'butterfly dove'],
  ['beach', 'parrot', 'treasure-chest coconut starfish', 'airship:red kite'],
  ['farmyard', 'goose', 'duck chick egg', 'dragonfly bird'],
  ['farmyard sunset', 'turkey', 'pumpkin ear-of-corn chick', 'maple-leaf dove'],
  ['autumn', 'bird', 'nest-with-eggs cherries mushroom', 'monarch-butterfly maple-leaf'],
  ['sky morning', 'eagle', 'dove bird star:orange', 'kite small-airplane'],
  ['farmyard morning', 'hen', 'hatching-chick chick egg', 'butterfly bee'],
  ['sky night', 'phoenix', 'star:yellow red-paper-lantern star:pink', 'comet ringed:teal'],

  // Big friends
  ['forest', 'koala', 'kangaroo herb mushroom', 'parrot butterfly'],
  ['savanna day', 'rhinoceros', 'flamingo rock herb', 'bird airship:orange'],
  ['forest sunset', 'orangutan', 'monkey banana mango', 'parrot dragonfly'],
  ['mountains morning', 'llama', 'sheep cactus blossom', 'eagle airship:pink'],
  ['savanna sunset', 'leopard', 'zebra rock hibiscus', 'eagle butterfly'],
  ['pond', 'crocodile', 'flamingo lotus frog', 'dragonfly parrot'],
  ['mountains', 'goat', 'rock tulip rabbit', 'rainbow bird'],
  ['farmyard day', 'water-buffalo', 'sheaf-of-rice duck frog', 'kite dragonfly'],

  // In the water
  ['sea', 'whale', 'coral crab starfish', 'tropical-fish squid'],
  ['sea', 'shark', 'anchor oyster spiral-shell', 'fish shrimp'],
  ['sea', 'squid', 'treasure-chest starfish crab', 'blowfish tropical-fish'],
  ['sea', 'lobster', 'amphora coral oyster', 'turtle jellyfish'],
  ['pond morning', 'otter', 'beaver lotus fish', 'dragonfly bird'],
  ['beach morning', 'turtle', 'bucket starfish spiral-shell', 'dove kite'],
  ['pond sunset', 'ship', 'ring-buoy dolphin fish', 'dove airplane'],
  ['pond', 'person-rowing-boat', 'swan lotus frog', 'butterfly airship:yellow'],

  // Off we go
  ['town', 'ambulance', 'dog teddy-bear cat', 'helicopter dove'],
  ['mountains sunset', 'automobile', 'tent luggage squirrel', 'airship:teal bird'],
  ['sky', 'helicopter', 'bird dove balloon:red', 'parachute kite'],
  ['town morning', 'delivery-truck', 'wrapped-gift dog cat', 'balloon:green bird'],
  ['meadow', 'person-biking', 'dog tulip squirrel', 'balloon:orange butterfly'],
  ['sky sunset', 'airship:red', 'dove bird star:yellow', 'small-airplane kite'],
  ['space', 'satellite', 'robot telescope gem-stone', 'globe-showing-americas rocket'],
  ['garden morning', 'motor-scooter', 'poodle potted-plant tulip', 'balloon:pink bee'],

  // Toys and treats
  ['room', 'doll', 'teddy-bear spinning-top blocks', 'heart:pink balloon:purple'],
  ['stage', 'drum', 'guitar maracas trumpet', 'note:yellow note:teal'],
  ['meadow sunset', 'swing', 'rabbit pinwheel tulip', 'kite bird'],
  ['classroom', 'backpack', 'globe-showing-asia-australia books pencil', 'star:yellow balloon:red'],
  ['candy', 'doughnut', 'lollipop:blue cookie cherries', 'candy star:yellow'],
  ['garden', 'strawberry', 'hedgehog cherries ladybug', 'bee butterfly'],
  ['meadow night', 'tent', 'fire guitar mushroom', 'owl star:yellow'],
  ['candy morning', 'house-with-garden', 'lollipop:red cupcake candy', 'rainbow heart:pink'],
];

export const SHAPED_JIGSAWS = [
  ['meadow', 'rabbit', 'sunflower carrot', 'butterfly'],
  ['garden', 'cat', 'tulip yarn', 'bee'],
  ['savanna day', 'giraffe', 'monkey hibiscus', 'parrot'],
  ['sea', 'tropical-fish', 'starfish crab', 'jellyfish'],
  ['town', 'automobile', '', 'balloon:red'],
  ['snow', 'penguin', 'snowman-without-snow fish', 'snowflake'],
  ['farm', 'dog', 'chick bone', 'bird'],
  ['pond', 'frog', 'duck lotus', 'dragonfly'],
];

export const TILE_PICTURES = [
  ['paddy', 'water-buffalo', 'duck goose frog chick hen sheaf-of-rice', 'dragonfly butterfly kite bird'],
  [
    'sea',
    'whale',
    'treasure-chest octopus crab starfish oyster spiral-shell',
    'tropical-fish turtle jellyfish blowfish',
  ],
  [
    'savanna day',
    'elephant',
    'giraffe lion monkey turtle hibiscus rock',
    'parrot airship:orange eagle butterfly',
  ],
  [
    'town',
    'bus',
    'fire-engine taxi dog kick-scooter cat skateboard',
    'helicopter airship:purple balloon:red dove',
  ],
  ['forest', 'panda', 'deer fox hedgehog rabbit mushroom snail', 'bird butterfly bee parrot'],
  [
    'park',
    'circus-tent',
    'carousel-horse teddy-bear popcorn drum tulip pinwheel',
    'balloon:red kite balloon:yellow airship:teal',
  ],
  [
    'snow',
    'snowman-without-snow',
    'polar-bear penguin sled rabbit wrapped-gift squirrel',
    'airship:red bird snowflake helicopter',
  ],
  [
    'beach',
    'lighthouse',
    'umbrella-on-ground seal crab bucket starfish watermelon',
    'kite parrot small-airplane dove',
  ],
  [
    'space',
    'rocket',
    'robot telescope alien-monster gem-stone triangular-flag rock',
    'flying-saucer globe-showing-asia-australia satellite meteor',
  ],
  ['pond morning', 'swan', 'flamingo sailboat frog duck lotus turtle', 'dragonfly butterfly kite bird'],
  [
    'candy',
    'birthday-cake',
    'soft-ice-cream cupcake doughnut strawberry cookie cherries',
    'balloon:red airship:teal candy heart:pink',
  ],
  [
    'mountains sunset',
    'sauropod',
    't-rex volcano turtle egg herb lizard',
    'dragonfly eagle meteor butterfly',
  ],
  [
    'stage',
    'ballet-dancer',
    'guitar drum xylophone trumpet maracas rose',
    'note:yellow note:pink star:teal balloon:red',
  ],
  ['autumn', 'bear', 'deer raccoon pumpkin squirrel mushroom apple', 'owl maple-leaf bee bird'],
  [
    'meadow night',
    'castle',
    'horse fountain rabbit crown mushroom rose',
    'dragon fairy comet red-paper-lantern',
  ],
];
