<h2>League News: news</h2>
<p>The stories of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
