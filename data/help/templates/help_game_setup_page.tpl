<h2>Game Setup</h2>
<p>The settings of the world and its leagues: structure, names, rules, options, the computer managers and the almanac. The commissioner changes them.</p>
<div><a href="help_index.html">Help index</a></div>
