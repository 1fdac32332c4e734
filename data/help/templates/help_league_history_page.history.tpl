<h2>League History: history</h2>
<p>The seasons of the league.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
