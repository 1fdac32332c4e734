<h2>Coach Page: strategy</h2>
<p>How he manages a game: his tendencies on the bases, at the plate and with his pitchers.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
