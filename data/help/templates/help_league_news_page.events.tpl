<h2>League News: events</h2>
<p>The events of the league calendar.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
