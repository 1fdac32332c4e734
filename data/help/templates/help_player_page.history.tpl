<h2>Player Page: history</h2>
<p>His career: clubs, transactions, injuries and awards.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
