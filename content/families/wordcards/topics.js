// The fourteen topics of the card browsers. The numbers of cards and the scales are also those of
// src/games/wordcards/card_topics.cpp, which gives light labels to the topics that are `dark` here.
// `look` holds options of the scenery, where another family has the same theme.

export const TOPICS = {
  521: {
    title: '水果和蔬菜',
    colour: 'orange',
    itemScale: 0.7,
    panelScale: [0.65, 0.45],
    speaksChinese: true,
    theme: 'garden',
    cards: `apple banana orange pear peach grapes watermelon strawberry cherry pineapple mango lemon kiwi
      blueberry coconut melon tomato carrot potato corn eggplant cucumber cabbage broccoli pumpkin pepper
      chili onion garlic mushroom pea radish`,
  },
  522: {
    title: '动物的叫声',
    colour: 'green',
    itemScale: 0.7,
    panelScale: [0.78, 0.48],
    speaksChinese: true,
    calls: true,
    pinyin: true,
    pictureSize: 236,
    itemSize: 96,
    theme: 'farm',
    cards: `cat dog pig cow bull horse donkey sheep goat rabbit mouse rooster hen duck goose turkey bird crow bat
      penguin bee cricket mosquito frog snake lion tiger elephant zebra monkey koala bear fox deer camel
      hippo squirrel whale dolphin seal`,
  },
  523: {
    title: '交通工具',
    colour: 'blue',
    dark: true,
    itemScale: 0.8,
    panelScale: [0.55, 0.38],
    speaksChinese: true,
    theme: 'town',
    cards: `car bus taxi truck van police-car fire-truck ambulance race-car tractor bicycle motorcycle scooter
      train subway tram cable-car airplane helicopter rocket parachute ship sailboat speedboat canoe submarine
      sled`,
  },
  524: {
    title: '乐器的声音',
    colour: 'teal',
    itemScale: 0.8,
    panelScale: [0.8, 0.58],
    speaksChinese: true,
    calls: true,
    theme: 'stage',
    look: { colour: '#2f7fd6' },
    cards: `piano guitar violin harp accordion flute trumpet trombone saxophone xylophone drum hand-drum
      tambourine maracas gong bell`,
  },
  525: {
    title: '好吃的食物',
    colour: 'red',
    dark: true,
    itemScale: 0.3,
    panelScale: [0.48, 0.31],
    speaksChinese: true,
    theme: 'kitchen',
    look: { seed: 'food' },
    cards: `rice noodles dumpling bread egg meat drumstick salad cheese hamburger fries hot-dog pizza sandwich
      milk juice tea honey cake cookie candy lollipop chocolate ice-cream doughnut pudding mooncake popcorn pie`,
  },
  526: {
    title: '数一数',
    colour: 'purple',
    dark: true,
    itemScale: 0.6,
    panelScale: [0.8, 0.45],
    speaksChinese: true,
    // Any larger, and the thumbnails, at half this size and below the middle, would cross the rims of their
    // items, which cannot grow without leaving the view.
    pictureSize: 196,
    itemSize: 124,
    theme: 'space',
    cards: 'one two three four five six seven eight nine ten',
  },
  527: {
    title: '认识形状',
    colour: 'pink',
    itemScale: 0.3,
    panelScale: [0.8, 0.45],
    speaksChinese: true,
    pictureSize: 340,
    theme: 'candy',
    look: { colour: '#ffd98a' },
    cards: 'circle square triangle rectangle oval rhombus trapezoid hexagon heart',
  },
  528: {
    title: '穿衣打扮',
    colour: 'pink',
    dark: true,
    itemScale: 0.66,
    panelScale: [0.48, 0.31],
    pictureSize: 262,
    theme: 'snow',
    cards: `t-shirt coat dress pants shorts tank-top swimsuit socks shoe boot sandal slipper hat cap scarf gloves tie
      glasses watch`,
  },
  529: {
    title: '我的身体',
    colour: 'teal',
    dark: true,
    itemScale: 0.75,
    panelScale: [0.75, 0.4],
    theme: 'beach',
    look: { time: 'sunset' },
    cards: 'face eye ear nose mouth tongue tooth hand finger thumb arm leg foot',
  },
  530: {
    title: '玩具和运动',
    colour: 'orange',
    dark: true,
    itemScale: 0.85,
    panelScale: [0.48, 0.32],
    theme: 'park',
    look: { time: 'night' },
    cards: `teddy-bear doll robot blocks balloon kite puzzle yo-yo spinning-top pinwheel water-gun bubbles slide swing
      soccer basketball volleyball baseball tennis ping-pong badminton bowling skateboard medal trophy`,
  },
  531: {
    title: '我的家',
    colour: 'blue',
    dark: true,
    itemScale: 0.6,
    panelScale: [0.82, 0.46],
    theme: 'room',
    cards: `house door window key lock bed sofa chair table lamp alarm-clock mirror tv telephone computer radio camera
      fan candle flashlight umbrella basket box broom bucket trash-can bathtub toilet soap toothbrush comb
      fridge bowl cup chopsticks spoon fork knife pan teapot baby-bottle jar`,
  },
  532: {
    title: '动物世界',
    colour: 'green',
    dark: true,
    itemScale: 0.75,
    panelScale: [0.75, 0.4],
    theme: 'savanna',
    cards: `panda giraffe polar-bear wolf rhino leopard kangaroo gorilla hedgehog raccoon beaver otter sloth alpaca
      hamster owl lizard crocodile turtle dinosaur chick eagle parrot peacock swan dove flamingo fish shark
      octopus crab lobster shrimp jellyfish starfish butterfly ladybug ant snail dragonfly spider`,
  },
  533: {
    title: '学习用品',
    colour: 'purple',
    dark: true,
    itemScale: 0.75,
    panelScale: [0.47, 0.32],
    theme: 'classroom',
    cards: `schoolbag book notebook pencil pen eraser ruler crayon brush palette scissors paper-clip blackboard
      map calendar abacus magnifier`,
  },
  534: {
    title: '大自然',
    colour: 'blue',
    itemScale: 0.95,
    panelScale: [0.98, 0.6],
    theme: 'mountains',
    look: { time: 'sunset' },
    cards: `sun moon star earth cloud rain lightning rainbow snowflake ice water fire wave mountain volcano island
      desert rock tree pine palm-tree bamboo cactus leaf grass sprout flower rose tulip sunflower lotus`,
  },
};
