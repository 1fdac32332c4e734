<h2>Spring Training: standings</h2>
<p>The spring training standings.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
