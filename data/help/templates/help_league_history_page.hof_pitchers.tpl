<h2>League History: hof pitchers</h2>
<p>The pitchers of the hall of fame.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
