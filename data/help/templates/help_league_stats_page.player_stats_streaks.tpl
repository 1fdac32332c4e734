<h2>League Statistics: player stats streaks</h2>
<p>The longest streaks.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
