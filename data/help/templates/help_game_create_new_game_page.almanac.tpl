<h2>New Game: almanac</h2>
<p>What the almanac of the new world keeps.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
