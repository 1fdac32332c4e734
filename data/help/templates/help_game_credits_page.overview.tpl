<h2>Credits: overview</h2>
<p>The people and the free software behind the program.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
