/*
 * Serves given names, family names and drawing weights by number out of two constant tables, with
 * no state that changes, so equal indexes give equal answers in whatever order the calls come.
 * Both name lookups and the weight pass their number through one wrapping helper, which turns
 * negative or oversized values into a usable remainder. The lookups wrap by the length of their
 * own table, while the weight wraps by 12 and knows nothing of either table. The tables and the
 * helper are local to this file, so other code reaches the names through the functions at the end.
 */
#include "datakit/names_kit.h"

namespace {

// An entry's position is its identity: the lookups and NamesKit_Weight both work from the index.
// Inserting, removing or reordering entries therefore gives later indexes other names, and leaves
// a moved name with the weight of its new position. A change of length also moves the point where
// large and negative indexes wrap. Nothing here checks NAMES_KIT_MAX_CHARS, so a new entry has to
// be measured by hand.
const char* const kGivenNames[] = {
    "Aaron",   "Abe",    "Adrian", "Alan",    "Albert",  "Alden",   "Alvin",  "Amos",     "Andre",   "Andy",   "Angel",
    "Arlo",    "Arthur", "Austin", "Barry",   "Ben",     "Bennett", "Bert",   "Blake",    "Bo",      "Brad",   "Brent",
    "Brian",   "Brock",  "Bruce",  "Bryce",   "Buck",    "Byron",   "Cal",    "Calvin",   "Carl",    "Carlos", "Carter",
    "Casey",   "Cecil",  "Chad",   "Chase",   "Chester", "Chris",   "Clay",   "Clint",    "Cody",    "Cole",   "Colin",
    "Conrad",  "Corey",  "Craig",  "Curtis",  "Dale",    "Dallas",  "Damon",  "Dan",      "Darnell", "Darren", "Dave",
    "Dean",    "Dennis", "Derek",  "Desmond", "Dewey",   "Dexter",  "Diego",  "Dominic",  "Don",     "Doug",   "Drew",
    "Duane",   "Dustin", "Dwight", "Earl",    "Eddie",   "Edgar",   "Eli",    "Elias",    "Elliot",  "Emil",   "Emmett",
    "Enrique", "Eric",   "Ernie",  "Ethan",   "Eugene",  "Evan",    "Felix",  "Floyd",    "Frank",   "Fred",   "Gabe",
    "Garrett", "Gary",   "Gene",   "Glen",    "Gordon",  "Grady",   "Grant",  "Greg",     "Gus",     "Hal",    "Hank",
    "Harold",  "Harvey", "Hector", "Henry",   "Homer",   "Howard",  "Hugo",   "Ian",      "Ira",     "Isaac",  "Ivan",
    "Jack",    "Jacob",  "Jake",   "Jamal",   "James",   "Jared",   "Jason",  "Javier",   "Jay",     "Jeff",   "Jerome",
    "Jesse",   "Joel",   "Jonah",  "Jorge",   "Josh",    "Julian",  "Justin", "Karl",     "Keith",   "Ken",    "Kent",
    "Kirk",    "Kyle",   "Lamar",  "Lance",   "Larry",   "Lee",     "Leon",   "Leroy",    "Lewis",   "Lloyd",  "Lonnie",
    "Luis",    "Luke",   "Lyle",   "Manny",   "Marcus",  "Mario",   "Mark",   "Marshall", "Martin",  "Marv",   "Mason",
    "Matt",    "Max",    "Miguel", "Miles",   "Milo",    "Mitch",   "Monte",  "Morgan",   "Nate",    "Ned",    "Neil",
    "Nelson",  "Nick",   "Noah",   "Noel",    "Norm",    "Oliver",  "Omar",   "Orlando",  "Oscar",   "Otis",   "Owen",
    "Pablo",   "Pat",    "Paul",   "Pedro",   "Percy",   "Perry",   "Pete",   "Phil",     "Quentin", "Rafael", "Ralph",
    "Ramon",   "Randy",  "Ray",    "Reggie",  "Rex",     "Rick",    "Riley",  "Rob",      "Rod",     "Roger",  "Roland",
    "Ron",     "Roscoe", "Ross",   "Roy",     "Ruben",   "Rudy",    "Russ",   "Ryan",     "Sal",     "Sam",    "Scott",
    "Seth",    "Shane",  "Sid",    "Simon",   "Stan",    "Steve",   "Stu",    "Ted",      "Terry",   "Theo",   "Tim",
    "Toby",    "Todd",   "Tom",    "Tony",    "Travis",  "Trent",   "Troy",   "Tyler",    "Vance",   "Vern",   "Victor",
    "Vince",   "Wade",   "Walt",   "Warren",  "Wes",     "Will",    "Willis", "Wyatt",    "Xavier",  "Zach",   "Zeke",
};

// Invented family names: a made-up stem joined to an English place-name
// ending, so that they read like names without being anyone's.
const char* const kFamilyNames[] = {
    "Aldercombe", "Alderstead", "Alderfell",    "Alderhurst",  "Alderthorpe", "Ashcroft",    "Ashlock",    "Ashvale",
    "Ashwood",    "Ashcott",    "Brambarrow",   "Bramhaven",   "Bramcombe",   "Bramstead",   "Bramfell",   "Brinnholt",
    "Brinnwick",  "Brinncroft", "Brinnlock",    "Brinnvale",   "Caldbrook",   "Caldrigg",    "Caldbarrow", "Caldhaven",
    "Caldcombe",  "Carrowmore", "Carrowridge",  "Carrowholt",  "Carrowwick",  "Carrowcroft", "Dunmere",    "Dungard",
    "Dunbrook",   "Dunrigg",    "Dunbarrow",    "Eldhurst",    "Eldthorpe",   "Eldmore",     "Eldridge",   "Eldholt",
    "Falwood",    "Falcott",    "Falmere",      "Falgard",     "Falbrook",    "Farrstead",   "Farrfell",   "Farrhurst",
    "Farrthorpe", "Farrmore",   "Gallock",      "Galvale",     "Galwood",     "Galcott",     "Galmere",    "Glenhaven",
    "Glencombe",  "Glenstead",  "Glenfell",     "Glenhurst",   "Haskwick",    "Haskcroft",   "Hasklock",   "Haskvale",
    "Haskwood",   "Hollenrigg", "Hollenbarrow", "Hollenhaven", "Hollencombe", "Hollenstead", "Jarrholt",   "Jarrwick",
    "Jarrcroft",  "Jarrlock",   "Kessgard",     "Kessbrook",   "Kessrigg",    "Kessbarrow",  "Kesshaven",  "Kilthorpe",
    "Kilmore",    "Kilridge",   "Kilholt",      "Kilwick",     "Lancott",     "Lanmere",     "Langard",    "Lanbrook",
    "Lanrigg",    "Marlfell",   "Marlhurst",    "Marlthorpe",  "Marlmore",    "Marlridge",   "Mervale",    "Merwood",
    "Mercott",    "Mermere",    "Mergard",      "Nollcombe",   "Nollstead",   "Nollfell",    "Nollhurst",  "Nollthorpe",
    "Orrcroft",   "Orrlock",    "Orrvale",      "Orrwood",     "Orrcott",     "Pellbarrow",  "Pellhaven",  "Pellcombe",
    "Pellstead",  "Pellfell",   "Quinholt",     "Quinwick",    "Quincroft",   "Quinlock",    "Quinvale",   "Radbrook",
    "Radrigg",    "Radbarrow",  "Radhaven",     "Radcombe",    "Renmore",     "Renridge",    "Renholt",    "Renwick",
    "Rencroft",   "Rookmere",   "Rookgard",     "Rookbrook",   "Rookrigg",    "Rookbarrow",  "Sedghurst",  "Sedgthorpe",
    "Sedgmore",   "Sedgridge",  "Sedgholt",     "Tarrwood",    "Tarrcott",    "Tarrmere",    "Tarrgard",   "Tarrbrook",
    "Thornstead", "Thornfell",  "Thornhurst",   "Thornthorpe", "Thornmore",   "Ullvale",     "Ullwood",    "Ullcott",
    "Ullmere",    "Wexhaven",   "Wexcombe",     "Wexstead",    "Wexfell",     "Wexhurst",    "Wendwick",   "Wendcroft",
    "Wendlock",   "Wendvale",   "Wendwood",     "Yarrigg",     "Yarbarrow",   "Yarhaven",    "Yarcombe",   "Yarstead",
    "Zellridge",  "Zellholt",   "Zellwick",     "Zellcroft",   "Bexgard",     "Bexbrook",    "Bexrigg",    "Bexbarrow",
    "Bexhaven",   "Cormthorpe", "Cormmore",     "Cormridge",   "Cormholt",    "Cormwick",    "Draycott",   "Draymere",
    "Draygard",   "Draybrook",  "Drayrigg",     "Fennfell",    "Fennhurst",   "Fennthorpe",  "Fennmore",   "Fennridge",
    "Gromvale",   "Gromwood",   "Gromcott",     "Grommere",    "Gromgard",    "Haddcombe",   "Haddstead",  "Haddfell",
    "Haddhurst",  "Haddthorpe", "Ivelcroft",    "Ivellock",    "Ivelvale",    "Ivelwood",    "Ivelcott",   "Lornbarrow",
    "Lornhaven",  "Lorncombe",  "Lornstead",    "Lornfell",    "Mottholt",    "Mottwick",    "Mottcroft",  "Mottlock",
    "Mottvale",   "Paskbrook",  "Paskrigg",     "Paskbarrow",  "Paskhaven",   "Paskcombe",   "Rindmore",   "Rindridge",
    "Rindholt",   "Rindwick",   "Rindcroft",    "Stavmere",    "Stavgard",    "Stavbrook",   "Stavrigg",   "Stavbarrow",
    "Tullhurst",  "Tullthorpe", "Tullmore",     "Tullridge",   "Tullholt",    "Vaskwood",    "Vaskcott",   "Vaskmere",
    "Vaskgard",   "Vaskbrook",  "Wrenstead",    "Wrenfell",    "Wrenhurst",   "Wrenthorpe",  "Wrenmore",
};

// Taken from the array itself, so adding or dropping a name needs no second edit. The division
// works only where the real array is visible; on a pointer to it, sizeof would give the pointer's
// size. It is a compile-time constant, so it holds its value before any start-up code runs.
const int kGivenCount = (int)(sizeof(kGivenNames) / sizeof(kGivenNames[0]));
const int kFamilyCount = (int)(sizeof(kFamilyNames) / sizeof(kFamilyNames[0]));

// Brings any index into 0..count-1; count must be above zero, since it is the divisor. In C++ the
// remainder of a negative number is zero or negative, hence the added count. For
// NamesKit_Weight(-1) the argument is -1 * 7 + 3 = -4, -4 % 12 is -4, adding 12 gives 8, and the
// weight is 9. Both parameters are signed for this reason: with an unsigned count, a negative
// index would turn into a huge positive one before the division.
int NamesKit_Wrap(int index, int count) {
  int r = index % count;
  return r < 0 ? r + count : r;
}

}  // namespace

// A loop from 0 up to this count visits each table position once; going on past it starts again at
// "Aaron".
int NamesKit_GivenCount() { return kGivenCount; }

// Use this bound with NamesKit_FamilyName only. The tables have separate lengths, and because the
// lookups wrap, a loop run to the wrong count shows no error: it just repeats or leaves out names.
int NamesKit_FamilyCount() { return kFamilyCount; }

// Never returns null: index -1 gives the last entry, "Zeke", and an index equal to the count gives
// "Aaron" again. The pointer is to a string literal, which lasts for the whole run and must be
// neither freed nor written to.
const char* NamesKit_GivenName(int index) { return kGivenNames[NamesKit_Wrap(index, kGivenCount)]; }

// Wraps by the family count, so -1 gives "Wrenmore"; the result has the same lifetime as a given
// name's.
const char* NamesKit_FamilyName(int index) { return kFamilyNames[NamesKit_Wrap(index, kFamilyCount)]; }

// A spread of weights so that some names come up more often than others.
int NamesKit_Weight(int index) { return 1 + NamesKit_Wrap(index * 7 + 3, 12); }
