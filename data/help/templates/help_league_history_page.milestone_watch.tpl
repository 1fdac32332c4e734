<h2>League History: milestone watch</h2>
<p>Players close to a milestone.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
