<h2>Credits: special thanks</h2>
<p>Special thanks.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
