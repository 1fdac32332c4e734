<h2>League History: hof pitchers</h2>
<p>The pitchers of the hall of fame.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
