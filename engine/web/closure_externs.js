// Names the minifier (Emscripten's --closure) must keep as they are: what the
// page's start-up script (web/boot.js) and the browser tests share with the
// code in this folder's EM_JS blocks, the keys of the JSON the game hands to
// them, and DOM names the minifier's own list lacks. A name used in EM_JS
// code that is neither here nor in that list is renamed, and breaks.
/** @externs */

/** @param {string} cause @param {string=} detail */
function velquorFailed(cause, detail) {}

/** Drawing pixels per CSS pixel, as the page sizes the canvas. @return {number} */
function velquorPixelRatio() {}

/** The attributes the page makes the canvas's WebGL2 context with. @type {!Object} */
var velquorContextAttributes;

/** The record of the store a key belongs in. @param {string} key @return {string} */
function velquorRecordOf(key) {}

/** @return {boolean} */
Window.prototype.velquorTakeUpdate = function() {};

/** @return {*} */
Window.prototype.velquorState = function() {};

/** The button mirror's JSON: each shown button. @constructor */
function VelquorShownButton() {}
VelquorShownButton.prototype.caption;
VelquorShownButton.prototype.x;
VelquorShownButton.prototype.y;
VelquorShownButton.prototype.w;
VelquorShownButton.prototype.h;

/** The history entry that the Back gesture takes back. @constructor */
function VelquorHistoryState() {}
VelquorHistoryState.prototype.velquor;

/** The page's data attributes: <html data-ready>, set at the first frame. @constructor */
function VelquorPageData() {}
VelquorPageData.prototype.ready;

Element.prototype.replaceChildren = function(var_args) {};

/** The progress store web/boot.js opens (engine/web/store_file.cpp): its
 *  connection, or why there is none, and the file's records as last read; settled()
 *  tells boot.js, once no commit runs, whether anything is held unsaved,
 *  committedAt the figures when the last completed. @constructor */
function VelquorStore() {}
VelquorStore.prototype.db;
VelquorStore.prototype.why;
VelquorStore.prototype.keys;
VelquorStore.prototype.values;
VelquorStore.prototype.settled = function(then) {};
VelquorStore.prototype.committedAt;

/** @type {VelquorStore} */
Window.prototype.velquorStore;

/** A readwrite transaction's options. @record */
function VelquorTransactionOptions() {}
VelquorTransactionOptions.prototype.durability;
