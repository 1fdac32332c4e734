<h2>Team Page: player strategy</h2>
<p>Strategy settings for single players.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
