<h2>League History: evolution log</h2>
<p>How the league changed.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
