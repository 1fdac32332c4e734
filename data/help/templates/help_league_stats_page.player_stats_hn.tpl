<h2>League Statistics: player stats hn</h2>
<p>The hot and cold players.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
