<h2>Rule Five Draft: draft main</h2>
<p>The players who can be picked; choose your club's pick here.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
