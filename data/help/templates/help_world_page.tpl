<h2>World</h2>
<p>The nations of the world and the people they gave to the game.</p>
<div><a href="help_index.html">Help index</a></div>
